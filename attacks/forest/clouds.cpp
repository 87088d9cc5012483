/*
 * Gives each cloud picture found a mover that hides it, draws the sprite in its place, glides to
 * one side and shoots on an alarm. The shared cloud_mover asks its derived classes for side,
 * speed, direction and timing, and the timing depends on whether the other cloud's slot is filled.
 * Destroying the mover shows the picture again.
 */
#include "attacks/forest/clouds.h"

#include <algorithm>
#include <cmath>

#include "attacks/pictures.h"
#include "attacks/turn.h"
#include "battle/border.h"
#include "battle/controller.h"
#include "battle/depths.h"
#include "battle/monster_slot.h"
#include "battle/named.h"
#include "battle/soul.h"
#include "core/globals.h"
#include "runtime/api.h"

namespace qm {

namespace {

// With no picture no mover is made. The mover keeps the picture's id, not its pointer, so that
// onDestroy can cope with a picture that has gone.
template <class Mover>
void fly(rt::GameObject* picture) {
    if (!picture) return;
    picture->visible = false;
    auto* mover = rt::instance_create<Mover>(picture->x, picture->y);
    mover->picture = picture->id;
    mover->depth = picture->depth;
}

}  // namespace

void atk_clouds() {
    obj_border* box = the_border();
    obj_battlecontroller* c = the_controller();
    if (!box || !c) return;
    box->x1n = 220;
    if (obj_heartmove* soul = the_soul()) soul->nextdir = 0;
    global.soulmode = 1.5;
    fly<obj_cloudfather_move>(slot_picture(obj_cloudfather::staticType(), 1, "spr_cloudfather"));
    fly<obj_clouddaughter_move>(slot_picture(obj_clouddaughter::staticType(), 2, "spr_clouddaughter"));
    c->alarm[0] = monster_slot(1) ? 225 : 90;
}

int obj_cloudfather_move::nextShot() const { return monster_slot(2) ? rt::choose({30, 60, 90}) : 20; }

int obj_clouddaughter_move::firstShot() const { return monster_slot(1) ? 90 : 45; }

// With slot 1 empty she shoots once, at frame 45 of a 90-frame turn, because 0 sets no further
// shot.
int obj_clouddaughter_move::nextShot() const { return monster_slot(1) ? rt::choose({30, 45, 60}) : 0; }

void cloud_mover::onCreate() {
    fromX_ = x;
    fromY_ = y;
    goalY_ = y;
    // Puts the middle of the picture level with the soul: a soul at y 320 and a height of 100 give
    // 270. This is fixed at creation, so later moves of the soul aren't followed.
    if (obj_heartmove* soul = the_soul())
        goalY_ = soul->y - rt::sprite_get_height(spr(pictureSprite())) / 2.0;
    alarm[0] = firstShot();
}

void cloud_mover::onStep() {
    if (leave_with_turn(*this)) return;
    // A straight glide of 15 frames; the cap then holds the cloud at its goal. From x 105 to 30,
    // frame 5 gives 105 - 75 * 5 / 15 = 80.
    frames_ = std::min(frames_ + 1, 15);
    x = fromX_ + (goalX() - fromX_) * frames_ / 15.0;
    y = fromY_ + (goalY_ - fromY_) * frames_ / 15.0;
}

void cloud_mover::onAlarm(int n) {
    if (n != 0) return;
    int s = spr(pictureSprite());
    auto* shot = rt::instance_create<obj_cloud_bullet>(x + rt::sprite_get_width(s) / 2.0,
                                                       y + rt::sprite_get_height(s) / 2.0);
    shot->dir = shotDirection();
    // The cosine supplies the sign: 0 degrees gives the father's +8, and 180 gives the daughter's
    // -5, to the left.
    shot->set_hspeed(shotSpeed() * std::cos(shotDirection() * M_PI / 180));
    alarm[0] = nextShot();
}

void cloud_mover::onDraw() { rt::draw_sprite(spr(pictureSprite()), 0, x, y); }

void cloud_mover::onDestroy() {
    if (rt::GameObject* p = rt::engine().find(picture)) p->visible = true;
}

void obj_cloud_bullet::onCreate() {
    depth = depth::bullet;
    sprite_index = spr("spr_cloud_bullet");
    image_speed = 0;
}

void obj_cloud_bullet::onStep() {
    if (leave_with_turn(*this)) return;
    if (x < -40 || x > 680) {
        destroy();
        return;
    }
    obj_heartmove* soul = the_soul();
    if (!soul) return;
    // A dir of 0 flies right and approaches from the left of the soul; other values count as
    // flying left. At equal x the shot has already arrived and can't be blocked.
    bool approaching = dir == 0 ? x < soul->x : x > soul->x;
    if (approaching && rt::collision_circle<obj_heartmove>(x, y, 46, true) && ShieldBlock(*soul, dir)) {
        shield_blocked(*soul);
        destroy();
    }
}

}  // namespace qm
