/*
 * Hangs eight icicles along the top of the box and drops them in random pairs. The
 * obj_icecream_ices object keeps an id and a released flag for each one and uses user event 0 to
 * let it go. Once all the flags are set it gives the turn 30 more frames and destroys itself,
 * while the icicles fall on by themselves.
 */
#include "attacks/forest/icecream.h"

#include <vector>

#include "attacks/turn.h"
#include "battle/border.h"
#include "battle/controller.h"
#include "battle/depths.h"
#include "battle/named.h"
#include "battle/soul.h"
#include "core/globals.h"
#include "runtime/api.h"

namespace qm {

void atk_icecream() {
    obj_border* box = the_border();
    if (!box) return;
    box->x1n = 220;
    if (obj_heartmove* soul = the_soul()) {
        soul->y += 30;
        soul->nextdir = 270;
    }
    global.soulmode = 1.2;
    rt::instance_create<obj_icecream_ices>(0, 0);
}

void obj_icecream_icicle::onCreate() {
    depth = depth::bullet;
    sprite_index = spr("spr_icecream_icicle");
    image_speed = 0;
}

void obj_icecream_icicle::onStep() {
    if (leave_with_turn(*this) || released == 0) return;
    // The speed grows before the move, so the first three frames fall 0.5, 1 and 1.5, 3 pixels in
    // all.
    fall += 0.5;
    y += fall;
    if (y > rt::room_height()) destroy();
}

void obj_icecream_icicle::onUserEvent(int n) {
    if (n == 0) released = 1;
}

void obj_icecream_ices::onCreate() {
    visible = false;
    const obj_border* box = the_border();
    double left = box ? box->x1n : 220, top = box ? box->y1n - box->htn : 250;
    for (int i = 0; i < kIcicles; ++i) {
        // With the left edge at 220 the icicles hang at x 230, 253 and so on up to 391.
        auto* icicle = rt::instance_create<obj_icecream_icicle>(left + 10 + 23 * i, top + 8);
        icicle->index = i;
        icicles_[size_t(i)] = icicle->id;
    }
    alarm[0] = 45;
}

void obj_icecream_ices::onStep() { leave_with_turn(*this); }

void obj_icecream_ices::releaseOne() {
    std::vector<int> hanging;
    for (int i = 0; i < kIcicles; ++i)
        if (!released_[size_t(i)]) hanging.push_back(i);
    // Without this, an empty list would be indexed below. irandom includes its upper bound, hence
    // the size less one.
    if (hanging.empty()) return;
    int i = hanging[size_t(rt::irandom(long(hanging.size()) - 1))];
    // Set even if the icicle no longer exists, so the count still reaches its end.
    released_[size_t(i)] = true;
    if (rt::GameObject* icicle = rt::engine().find(icicles_[size_t(i)])) rt::event_user(*icicle, 0);
}

void obj_icecream_ices::onAlarm(int n) {
    if (n != 0) return;
    releaseOne();
    releaseOne();
    // One flag still false is enough to go another round. Two at a time, the eight are released at
    // frames 45, 60, 75 and 90.
    for (bool r : released_)
        if (!r) {
            alarm[0] = 15;
            return;
        }
    if (obj_battlecontroller* c = the_controller()) c->alarm[0] = 30;
    destroy();
}

}  // namespace qm
