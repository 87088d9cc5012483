/*
 * Plays a shell game with four spikes, driven by the dispenser's alarm. The script picks the safe
 * spike, links the spikes to the dispenser by id and has it build a table of places. On each
 * shuffle the dispenser only rewrites spikes_x, and the spikes slide there in their own steps by
 * reading their entry. Once act is 9 the next alarm sets them falling.
 */
#include "attacks/zivad/spikes.h"

#include <cmath>

#include "attacks/attack_setup.h"
#include "attacks/turn.h"
#include "attacks/zivad/zivad_setup.h"
#include "battle/depths.h"
#include "battle/named.h"
#include "core/globals.h"
#include "runtime/api.h"

namespace qm {

namespace {

// Row r: the slot (0 to 3, from the left) that each spike moves to.
constexpr int kSlots[6][4] = {{0, 1, 2, 3}, {1, 3, 2, 0}, {2, 0, 1, 3}, {2, 3, 0, 1}, {3, 0, 2, 1}, {1, 0, 3, 2}};

// Spike 0 is safe with chance 1/2, spike 1 with 1/4, spikes 2 and 3 with 1/8.
int pickSafeSpike() {
    for (int i = 0; i < 3; ++i)
        if (rt::irandom_range(0, 1) == 1) return i;
    return 3;
}

}  // namespace

void atk_zivad_1() {
    auto* d = rt::instance_create<obj_zivad_spike_dispencer>(0, 0);
    set_box(240);
    const BoxTargets b = box_targets();
    const int safe = pickSafeSpike();
    for (int i = 0; i < obj_zivad_spike_dispencer::kSpikes; ++i) {
        auto* s = rt::instance_create<obj_zivad_spike>(b.left + 5 + 40 * i, b.top + 5);
        s->index = i;
        s->skip = i == safe ? 1 : 0;
        s->dispenser = d->id;
        d->spikes_og[size_t(i)] = d->spikes_x[size_t(i)] = s->x;
    }
    // The event copies spikes_og into the table, so it has to come after the loop that fills in
    // the starting places.
    rt::event_user(*d, 0);
    zivad_soul(50, 1.2);
    turn_seconds(9);
}

void obj_zivad_spike_dispencer::onCreate() {
    visible = false;
    random_x = random_xn = double(rt::irandom_range(0, kRows - 1));
    alarm[0] = 60;
}

void obj_zivad_spike_dispencer::onUserEvent(int n) {
    if (n != 0) return;
    for (int r = 0; r < kRows; ++r)
        for (int j = 0; j < kSpikes; ++j) spikes_pos[size_t(r)][size_t(j)] = spikes_og[size_t(kSlots[r][j])];
}

void obj_zivad_spike_dispencer::onStep() { leave_with_turn(*this); }

void obj_zivad_spike_dispencer::onAlarm(int n) {
    if (n != 0) return;
    // Limits the alarm to the spikes created with this dispenser.
    auto mine = [this](obj_zivad_spike* s) { return s->dispenser == id; };
    if (act == 9) {
        for (obj_zivad_spike* s : rt::engine().all<obj_zivad_spike>())
            if (mine(s)) {
                s->falling = 1;
                if (s->skip == 1) s->image_index = 2;
            }
        return;
    }
    for (obj_zivad_spike* s : rt::engine().all<obj_zivad_spike>())
        if (mine(s)) {
            s->alarm[0] = 0;
            // Puts the safe spike back on the frame that the others show, so its picture does not
            // give it away during the shuffle.
            s->image_index = 0;
        }
    // The first shuffle comes at frame 60 and the seventh at 150. The alarm at 165 sets act to 9,
    // and the one at 186 starts the fall.
    if (flips < flops) {
        shuffle();
        alarm[0] = 15;
    } else {
        act = 9;
        alarm[0] = 21;
    }
}

void obj_zivad_spike_dispencer::shuffle() {
    // Drawing again until the row differs from the last one drawn keeps two shuffles in a row from
    // giving the same order.
    do {
        random_x = double(rt::irandom_range(0, kRows - 1));
    } while (random_x == random_xn);
    random_xn = random_x;
    spikes_x = spikes_pos[size_t(random_x)];
    flips += 1;
}

void obj_zivad_spike::onCreate() {
    depth = depth::bullet;
    sprite_index = spr("spr_zivad_spike");
    image_speed = 0;
    image_index = 0;
    alarm[0] = 5;
}

void obj_zivad_spike::onAlarm(int n) {
    if (n != 0) return;
    if (skip == 1) image_index = image_index == 0 ? 1 : 0;
    alarm[0] = 5;
}

void obj_zivad_spike::onStep() {
    if (leave_with_turn(*this)) return;
    if (falling == 1) {
        y += 4;
        return;
    }
    auto* d = dynamic_cast<obj_zivad_spike_dispencer*>(rt::engine().find(dispenser));
    if (!d) return;
    const double target = d->spikes_x[size_t(index)];
    // The last 10 px are covered exactly, so a spike does not swing about its target. The longest
    // move, slot 0 to 3, is 120 px or 12 steps, which fits in the 15 frames between shuffles.
    x = std::fabs(target - x) <= 10 ? target : x + (target > x ? 10 : -10);
}

}  // namespace qm
