#include "overworld/ladders.h"

#include <cmath>

#include "core/globals.h"
#include "core/input_action.h"
#include "core/room_table.h"
#include "core/writer_link.h"
#include "overworld/facing.h"
#include "overworld/menu.h"
#include "overworld/player.h"
#include "overworld/solids.h"
#include "overworld/sounds.h"
#include "overworld/travel.h"
#include "runtime/api.h"

namespace qm {

namespace {

constexpr int kConfirm = 0;
constexpr int kClimbFrames = 5;  // frames between two climbing steps
constexpr double kClimbStep = 4;

// Not while the in-game menu is open: its Confirm would take the player away.
bool triggered(const rt::GameObject& o, FacingSides sides, bool overlapCase) {
    return !writer_exists() && !rt::instance_exists<obj_CMenu>() && keyboard_multicheck_pressed(kConfirm) &&
           facing_test(o, 3, sides, overlapCase).pass;
}


}  // namespace

// ---------------------------------------------------------------- obj_ladders

void obj_ladders::onCreate() {
    sprite_index = rt::sprite_find("spr_area");
    visible = false;
}

void obj_ladders::fields(rt::Fields& f) {
    exit_fields(f, *this);
    f("ontop", ontop);
}

void obj_ladders::onStep() {
    if (triggered(*this, FacingSides::All, true)) rt::event_user(*this, 0);
}

void obj_ladders::onUserEvent(int n) {
    if (n != 0) return;
    const int here = rt::room();
    obj_player* p = rt::instance_first<obj_player>();
    bool figure = here == room_mines13 || here == room_mines14 || (here == room_mines15 && index != "C");
    if (figure && p) {
        p->visible = false;
        // Above or below by where he stands, his feet against the ladder's
        // middle: a ladder in a north wall reaches down past the top of his
        // picture, and he still climbs it up.
        ontop = (p->bbox_top() + p->bbox_bottom()) / 2 < (bbox_top() + bbox_bottom()) / 2 ? 1 : 0;
        auto* climb = rt::instance_create<obj_player_ladderclimb>(x + sprite_width() / 2, p->y + (ontop ? 20 : -20));
        climb->vspd = ontop ? kClimbStep : -kClimbStep;
        climb->depth = p->depth;
    }
    take_exit(index, fademusic, mfadeout, mfadein);
}

// ---------------------------------------------------------------- obj_elevatordoor

void obj_elevatordoor::onCreate() {
    sprite_index = rt::sprite_find("spr_area");
    visible = false;
}

void obj_elevatordoor::fields(rt::Fields& f) {
    exit_fields(f, *this);
    f("offset", offset);
}

void obj_elevatordoor::onStep() {
    if (offset != 0) {
        rt::engine().tileLayerShift(kLeftLeaf, -offset, 0);
        rt::engine().tileLayerShift(kRightLeaf, offset, 0);
    }
    if (triggered(*this, FacingSides::All, true)) rt::event_user(*this, 0);
}

void obj_elevatordoor::onUserEvent(int n) {
    if (n != 0) return;
    offset = 1;
    play_sound("snd_eleopen");
    take_exit(index, fademusic, mfadeout, mfadein);
}

// ---------------------------------------------------------------- obj_ladder_stairs

void obj_ladder_stairs::onCreate() {
    sprite_index = rt::sprite_find("spr_area");
    visible = false;
}

void obj_ladder_stairs::fields(rt::Fields& f) {
    f("next_x", next_x)("next_y", next_y)("ontop", ontop);
    area_fields(f, *this);
}

void obj_ladder_stairs::onStep() {
    if (rt::instance_exists<obj_player_ladderclimb>()) return;  // one climb at a time
    if (triggered(*this, FacingSides::AboveAndBelow, false)) rt::event_user(*this, 0);
}

// The climb goes toward the other end, whichever side the player pressed
// from, so the figure always meets it.
void obj_ladder_stairs::onUserEvent(int n) {
    obj_player* p = rt::instance_first<obj_player>();
    if (n != 0 || !p) return;
    global.move = 0;
    p->visible = false;
    ontop = next_y > p->y ? 1 : 0;
    auto* climb = rt::instance_create<obj_player_ladderclimb>(next_x, p->y + (ontop ? 20 : -20));
    climb->vspd = ontop ? kClimbStep : -kClimbStep;
    climb->depth = p->depth;
    climb_ = climb->id;
    stepsLeft_ = int(std::ceil(std::abs(next_y - climb->y) / kClimbStep)) + 8;
    p->x = next_x;
    p->y = next_y;
    rt::engine().snapView();
    play_sound("snd_noise");
    alarm[0] = 1;
}

void obj_ladder_stairs::onAlarm(int n) {
    if (n != 0) return;
    auto* climb = dynamic_cast<obj_player_ladderclimb*>(rt::engine().find(climb_));
    bool arrived = true;
    // The figure arrives where it stands as the player will: a short ladder
    // down still shows its climb.
    if (climb) arrived = (climb->vspd < 0 ? climb->y <= next_y : climb->y >= next_y) || climb->steps >= stepsLeft_;
    if (!arrived) {
        alarm[0] = 1;
        return;
    }
    global.move = 1;
    if (obj_player* p = rt::instance_first<obj_player>()) p->visible = true;
    if (climb) climb->destroy();
    climb_ = rt::noone;
}

// ---------------------------------------------------------------- obj_player_ladderclimb

void obj_player_ladderclimb::onCreate() {
    image_speed = 0;
    sprite_index = rt::sprite_find("spr_player_climb_up");
    alarm[0] = kClimbFrames;
}

void obj_player_ladderclimb::onStep() {
    sprite_index = rt::sprite_find(vspd > 0 ? "spr_player_climb_down" : "spr_player_climb_up");
}

void obj_player_ladderclimb::onAlarm(int n) {
    if (n != 0) return;
    y += vspd;
    image_index += 1;
    ++steps;
    alarm[0] = kClimbFrames;
}

}  // namespace qm
