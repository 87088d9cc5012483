/*
 * Turns a Confirm press below a wall lever into a story flag, a laser toggle or a finished puzzle,
 * and restores the settled outcome on later visits. Each lever's step runs the shared reach test
 * and then sets image_index, so the picture follows a pull in the same frame. The levers'
 * room-start methods change nothing until their global.flag entry holds the expected value.
 */
#include "chapter1/levers.h"

#include "chapter1/lasers.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "core/input_action.h"
#include "overworld/player.h"
#include "overworld/sounds.h"
#include "runtime/api.h"

namespace qm {

// A frame without a Confirm press ends before the player is looked up. With global.sp at 3, the
// lever's box is tested 23 px lower.
bool lever_reached(const rt::GameObject& lever, bool faceUp) {
    if (!keyboard_multicheck_pressed(0)) return false;
    const obj_player* p = rt::instance_first<obj_player>();
    if (!p || (faceUp && p->direction() != 90)) return false;
    return rt::instances_overlap_at(lever, lever.x, lever.y + 20 + global.sp, *p);
}

bool laser_channel(double v) { return v >= 0 && v <= 2; }

void lever_look(rt::GameObject& lever, const char* sprite) {
    lever.sprite_index = rt::sprite_find(sprite);
    lever.image_speed = 0;
    lever.depth = kOnWallDepth;
}

void ColourLever::onCreate() { lever_look(*this, "spr_lever_colour"); }

void ColourLever::fields(rt::Fields& f) { f("on", on)("dis", dis); }

// ---------------------------------------------------------------- the laser door

namespace {

void openLaserDoor() { remove_all_named({"obj_plotwall"}); }

}  // namespace

void obj_lever::onCreate() { lever_look(*this, "spr_lever"); }

// Run once the whole room stands, so that the companion and her remark go
// whichever order the room creates them in.
void obj_lever::onRoomStart() {
    if (global.flag[3] != 1) return;
    openLaserDoor();
    remove_all_named({"obj_kestrin_3", "obj_kestrinlasers"});
}

void obj_lever::onStep() {
    if (lever_reached(*this, true)) {
        global.flag[3] = 1;
        openLaserDoor();
        // She stays for this visit with a new page; onRoomStart removes her on the next.
        for (obj_kestrinlasers* k : rt::engine().all<obj_kestrinlasers>()) k->msg[0] = k->msg2[0];
        play_sound("snd_noise");
    }
    image_index = global.flag[3];
}

void obj_laserDoor::onCreate() {
    sprite_index = rt::sprite_find("spr_laserdoor");
    image_speed = 0;
    depth = kOnWallDepth;
}

void obj_laserDoor::onStep() { image_index = global.flag[3]; }

void obj_kestrinlasers::onCreate() {
    TalkPoint::onCreate();
    typer = 9.5;
}

// ---------------------------------------------------------------- room_mines3

void obj_colorful_lever::fields(rt::Fields& f) {
    f("index", index, laser_channel);
    ColourLever::fields(f);
}

// Once the whole room stands: the lasers' placement is known by then.
void obj_colorful_lever::onRoomStart() {
    if (global.flag[4] != 2) return;
    // Each lever repeats this for the whole room with the same values, so their order does not
    // matter.
    for (obj_lasers* l : rt::engine().all<obj_lasers>()) l->on = 0;
    for (obj_colorful_lever* l : rt::engine().all<obj_colorful_lever>()) l->dis = 1;
    remove_all_named({"obj_varero_1", "obj_vareroblock"});
}

void obj_colorful_lever::onStep() {
    if (pulled()) {
        lasers_set(index, -1);
        // Flips with each pull without reading the lasers, so it tells the lever's position, not
        // whether they are lit.
        on = on == 1 ? 0 : 1;
        play_sound("snd_noise");
    }
    // Channel 2 starts at frame 4: up is 4, pulled is 5.
    show(2 * index);
}

// ---------------------------------------------------------------- room_mines5a

void obj_blue_lever::onRoomStart() {
    if (global.flag[6] != 1) return;
    on = dis = 1;
    remove_all_named({"obj_varero_1", "obj_kestrin_4", "obj_vareroscooter"});
}

void obj_blue_lever::onStep() {
    if (pulled()) {
        on = dis = 1;
        play_sound("snd_win");
    }
    show(2);
}

void obj_blue_lever::onRoomEnd() {
    // Saved on leaving, so the actors that onRoomStart removes stay for the rest of this visit.
    if (dis == 1) global.flag[6] = 1;
}

}  // namespace qm
