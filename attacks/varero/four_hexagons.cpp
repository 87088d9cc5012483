/*
 * Drives four hexagons through a repeating cycle of run, stop, change of lines and run back.
 * obj_fourhexs holds the shared targets and the timing, while the hexagons move themselves and
 * report the end of a run through stopAll(). Its alarm 0 then starts the slide, and alarm 1 sends
 * them back the other way.
 */
#include "attacks/varero/four_hexagons.h"

#include <cmath>

#include "attacks/attack_setup.h"
#include "attacks/turn.h"
#include "battle/depths.h"
#include "battle/named.h"
#include "core/globals.h"
#include "runtime/api.h"

namespace qm {

void atk_varero_5() {
    set_box(220);
    global.soulmode = 2;
    rt::instance_create<obj_fourhexs>(0, 0);
    turn_seconds(7);
}

void obj_fourhexs::onCreate() {
    visible = false;
    hex_locs = purple_lines();
    const BoxTargets b = box_targets();
    const double xs[2] = {b.left + 24, b.right - 24};
    for (int s = 0; s < 2; ++s)
        for (int i = 0; i < 2; ++i) {
            const double line = hex_locs[i == 0 ? 0 : 2];
            // Side 0 starts at the left and runs right, side 1 the reverse; index 0 takes the top
            // line and index 1 the bottom one.
            auto* h = rt::instance_create<obj_varero_hexagon_3>(xs[s], line);
            h->side = s;
            h->index = i;
            h->heading = h->last_dir = h->x > 320 ? 180 : 0;
            h->yy = h->y;
            h->owner = id;
            hex_y[size_t(s)][size_t(i)] = line;
        }
}

void obj_fourhexs::onStep() { leave_with_turn(*this); }

// Both hexagons of the right-moving pair can reach the end in the same frame. The first call sets
// every heading to 90, so the second hexagon fails its heading == 0 test and last_dir is not
// overwritten with 90.
void obj_fourhexs::stopAll() {
    for (obj_varero_hexagon_3* h : rt::engine().all<obj_varero_hexagon_3>()) {
        if (h->owner != id) continue;
        h->last_dir = h->heading;
        h->heading = 90;
        h->align = 0;
        h->yy = h->y;
        h->xspd = 0;
    }
    alarm[0] = 10;
}

void obj_fourhexs::onAlarm(int n) {
    for (obj_varero_hexagon_3* h : rt::engine().all<obj_varero_hexagon_3>()) {
        if (h->owner != id) continue;
        if (n == 0) {
            // yy keeps the height where the slide begins, as move() derives its constant step from
            // it.
            h->yy = h->y;
            h->align = 1;
        } else if (n == 1) {
            h->heading = std::fmod(h->last_dir + 180, 360);
            h->align = 0;
        }
    }
    if (n != 0) return;
    for (auto& pair : hex_y) {
        pair[0] = hex_locs[size_t(rt::irandom_range(0, 2))];
        // Draws again until the pair has two different lines. Comparing doubles exactly is sound
        // here, as both are copies from hex_locs, but the loop relies on the three heights being
        // different.
        do {
            pair[1] = hex_locs[size_t(rt::irandom_range(0, 2))];
        } while (pair[1] == pair[0]);
    }
    alarm[1] = 15;
}

void obj_varero_hexagon_3::onCreate() {
    depth = depth::bullet;
    sprite_index = spr("spr_varero_hexagon");
    image_speed = 0;
}

void obj_varero_hexagon_3::move() {
    xspd = heading == 90 ? 0 : (heading == 0 ? 5 : -5);
    if (auto* four = dynamic_cast<obj_fourhexs*>(rt::engine().find(owner))) {
        if (align == 1) {
            const double target = four->hex_y[size_t(side)][size_t(index)];
            // A tenth of the whole way per frame, so the slide takes 10 frames and is over before
            // alarm 1 at 15. From 278 to 362 the step is 8.4 px.
            const double step = std::fabs(target - yy) / 10;
            y = std::fabs(target - y) <= step ? target : y + (target > y ? step : -step);
        } else if (heading == 0 && rightSide() >= box_targets().right - 5) {
            four->stopAll();
        }
    }
    x += xspd;
}

}  // namespace qm
