#include "chapter1/conveyor.h"

#include <cmath>

#include "chapter1/levers.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "core/input_action.h"
#include "dialogue/links.h"
#include "overworld/player.h"
#include "overworld/sounds.h"
#include "runtime/api.h"

namespace qm {

namespace {

constexpr double kPush = 3;

void companionFacesUp() {
    for (rt::GameObject* k : instances_named("obj_kestrin_7")) k->set_direction(90);
}

// The belt's push, a pixel at a time, stopping at a wall or the room's edge.
void carry(obj_player& p, double dir) {
    for (int i = 0; i < kPush; ++i) {
        const rt::Box b = p.bboxAt(p.x + dir, p.y);
        if (p.wallAt(dir, 0) || b.left < 0 || b.right > rt::room_width()) return;
        p.x += dir;
    }
}

bool battleStarting() {
    return instance_exists_named("obj_battlewarning") || instance_exists_named("obj_battletransition") ||
           instance_exists_named("obj_battlefall");
}

}  // namespace

// ---------------------------------------------------------------- belts

void obj_conveyor_belt::onCreate() {
    sprite_index = rt::sprite_find("spr_conveyor_belt");
    image_speed = 0.3;
    depth = 900000;  // the floor
}

// Placed running right (0) or left (180).
void obj_conveyor_belt::fields(rt::Fields& f) {
    f.property("direction", direction(), [this](double d) { set_direction(d); });
}

void obj_conveyor_belt::onStep() {
    for (obj_player* p : rt::engine().all<obj_player>())
        if (rt::instances_overlap(*this, *p)) carry(*p, direction() == 0 ? 1 : -1);
}

// Running left, the picture is drawn mirrored over the same square.
void obj_conveyor_belt::onDraw() {
    const bool left = direction() == 180;
    rt::draw_sprite_ext(sprite_index, image_index, left ? x + sprite_width() : x, y, left ? -1 : 1, 1, 0, image_blend,
                        image_alpha);
}

// ---------------------------------------------------------------- green lever

// Once the room stands, so that Kestrin and her talk point go whichever
// order the room creates them in.
void obj_green_lever::onRoomStart() {
    if (global.flag[8] != 2) return;
    remove_all_named({"obj_kestrin_7", "obj_kestrinmines12"});
    on = dis = 1;
}

void obj_green_lever::onStep() {
    show(4);
    if (dis != 0 || global.flag[8] != 1 || battleStarting() || !keyboard_multicheck_pressed(0)) return;
    for (obj_conveyor_belt* b : rt::engine().all<obj_conveyor_belt>()) b->set_direction(b->direction() == 0 ? 180 : 0);
    on = on == 1 ? 0 : 1;
    play_sound("snd_noise");
}

// ---------------------------------------------------------------- blue lever

void obj_blue_lever2::onRoomStart() {
    if (global.flag[8] == 2) on = dis = 1;
}

void obj_blue_lever2::onStep() {
    if (pulled()) {
        global.flag[8] = 2;
        on = dis = 1;
        play_sound("snd_win");
    }
    show(2);
}

// ---------------------------------------------------------------- Kestrin's explanation

void obj_kestrinmines12::onCreate() {
    SceneSequencer::onCreate();
    typer = 9.5;
    trigger = Trigger::Talk;
    box = BoxAt::Top;
    portraits = {"obj_face_kestrintalk"};
    setPages("conveyor.explain");
}

void obj_kestrinmines12::onVisitStart() {
    if (global.flag[8] == 0)
        alarm[0] = 1;
    else
        companionFacesUp();
}

void obj_kestrinmines12::runAct(int k) {
    if (k != 0) return;
    if (act == 0) {
        global.facechoice = 1;
        say();
        keepLastPages(3);
        next(1);
    } else if (act == 1) {
        global.flag[8] = 1;
        companionFacesUp();
    }
}

}  // namespace qm
