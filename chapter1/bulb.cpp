/*
 * Each step the bulb takes over the player's x until a lit laser overlaps it and sets flag 5; from
 * then on x is left alone and the first page of its talk comes from msg2.
 */
#include "chapter1/bulb.h"

#include <algorithm>

#include "chapter1/lasers.h"
#include "chapter1/talk_point.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "overworld/player.h"
#include "runtime/api.h"

namespace qm {

void obj_lbulber::onCreate() {
    sprite_index = rt::sprite_find("spr_lbulber");
    image_speed = 0.2;
    msg2.fill("%%%");
}

void obj_lbulber::fields(rt::Fields& f) {
    talkFields(f);
    f("msg2", msg2);
}

void obj_lbulber::onStep() {
    if (talk_triggered(*this)) event_user(*this, 0);
    scr_depth(*this);
    if (global.flag[5] == 0) {
        // The clamp keeps it on its stretch of the row: a player at x 20 leaves it at 52.
        if (const obj_player* p = rt::instance_first<obj_player>()) x = std::clamp(p->x, 52.0, 246.0);
        for (const obj_lasers* l : rt::engine().all<obj_lasers>())
            if (l->on == 1 && rt::instances_overlap(*this, *l)) global.flag[5] = 1;
    }
    if (global.flag[5] == 1) msg[0] = msg2[0];
}

void obj_lbulber::onUserEvent(int n) {
    if (n == 0 && loadGlobals(pages_of(msg))) open_writer_away_from_player(0);
}

}  // namespace qm
