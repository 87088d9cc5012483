/*
 * Draws the stretched laser bars and lets Confirm flip them between lit and dark. A laser's state
 * is its image_index, which the ice blocks read to learn whether a lit one sends them back; the
 * switch keeps its own state for its picture. The switch works only while the room's areapop entry
 * reads 0, and after a solved puzzle a new visit begins with the lasers dark and the switch
 * pressed.
 */
#include "chapter2/ice_lasers.h"

#include "core/globals.h"
#include "core/helpers.h"
#include "core/input_action.h"
#include "core/room_table.h"
#include "core/writer_link.h"
#include "dialogue/links.h"
#include "overworld/menu.h"
#include "overworld/sounds.h"
#include "runtime/api.h"

namespace qm {

namespace {

constexpr int kCap = 4;      // the end caps, in sprite pixels
constexpr int kSide = 20;    // the sprite's cells
// Frame 0 must stay the lit one: the ice blocks test for image_index == 0.
constexpr double kLit = 0, kDark = 1;
constexpr int kConfirm = 0;

void set_all_lasers(double frame) {
    rt::with<obj_icelaser>([frame](obj_icelaser& l) { l.image_index = frame; });
}

bool puzzle_solved() {
    return (rt::room() == room_forest7 && global.areapop[3] == 2) ||
           (rt::room() == room_forest12 && global.areapop[4] == 1);
}

// Not the opposite of puzzle_solved(): an entry with another value, such as 1 in room_forest7, is
// neither open nor solved, and nor is any other room.
bool puzzle_open() {
    return (rt::room() == room_forest7 && global.areapop[3] == 0) ||
           (rt::room() == room_forest12 && global.areapop[4] == 0);
}

bool battle_coming() {
    return instance_exists_named("obj_battlewarning") || instance_exists_named("obj_battletransition") ||
           instance_exists_named("obj_battlefall");
}

}  // namespace

// ---------------------------------------------------------------- lasers

void obj_icelaser::onCreate() {
    sprite_index = rt::sprite_find("spr_icelaser");
    image_speed = 0;
    depth = 900000 - 2;  // over the ice, under the block
}

void obj_icelaser::fields(rt::Fields& f) {
    f("image_xscale", image_xscale, rt::positive)("image_yscale", image_yscale, rt::positive);
}

// Cap, the middle row stretched, cap.
void obj_icelaser::onDraw() {
    if (image_yscale == 1) return draw_self();
    // At scale 3 the bar is 60 high: caps at 0 and 56, and one row stretched to 52 between them,
    // so the ends keep their shape.
    const double h = kSide * image_yscale;
    const double mid = h - 2 * kCap;
    rt::draw_sprite_part_ext(sprite_index, image_index, 0, 0, kSide, kCap, x, y, 1, 1, rt::c_white, image_alpha);
    rt::draw_sprite_part_ext(sprite_index, image_index, 0, kCap, kSide, 1, x, y + kCap, 1, mid, rt::c_white,
                             image_alpha);
    rt::draw_sprite_part_ext(sprite_index, image_index, 0, kSide - kCap, kSide, kCap, x, y + h - kCap, 1, 1,
                             rt::c_white, image_alpha);
}

void obj_hicelaser::onCreate() {
    obj_icelaser::onCreate();
    sprite_index = rt::sprite_find("spr_hicelaser");
}

void obj_hicelaser::onDraw() {
    if (image_xscale == 1) return draw_self();
    // The same sideways: scale 2 gives 40 wide, with a middle of 32.
    const double w = kSide * image_xscale;
    const double mid = w - 2 * kCap;
    rt::draw_sprite_part_ext(sprite_index, image_index, 0, 0, kCap, kSide, x, y, 1, 1, rt::c_white, image_alpha);
    rt::draw_sprite_part_ext(sprite_index, image_index, kCap, 0, 1, kSide, x + kCap, y, mid, 1, rt::c_white,
                             image_alpha);
    rt::draw_sprite_part_ext(sprite_index, image_index, kSide - kCap, 0, kCap, kSide, x + w - kCap, y, 1, 1,
                             rt::c_white, image_alpha);
}

// ---------------------------------------------------------------- obj_iceswitch

void obj_iceswitch::onCreate() {
    sprite_index = rt::sprite_find("spr_iceswitch");
    image_speed = 0;
    dis = 0;
    on = 0;
    scr_depth(*this);
}

// Once every laser of the room exists: a solved puzzle leaves them all dark.
void obj_iceswitch::onRoomStart() {
    if (!puzzle_solved()) return;
    set_all_lasers(kDark);
    on = 1;
    dis = 1;
}

// The ghost presses it for the player, wherever the player stands; not for
// the Confirm that picks an entry of the open menu.
void obj_iceswitch::onStep() {
    // dis covers a puzzle solved before the visit, puzzle_open() one solved during it.
    if (dis == 0 && !battle_coming() && puzzle_open() && keyboard_multicheck_pressed(kConfirm) && !writer_exists() &&
        !rt::instance_exists<obj_CMenu>()) {
        // Each laser flips from its own state, so where some are lit and others dark, they swap.
        rt::with<obj_icelaser>([](obj_icelaser& l) { l.image_index = l.image_index == kLit ? kDark : kLit; });
        on = on == 1 ? 0 : 1;
        play_sound("snd_noise");
    }
    image_index = on;
}

}  // namespace qm
