#include "chapter1/companion.h"

#include <cmath>

#include "chapter1/talk_point.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "core/input_action.h"
#include "core/room_table.h"
#include "core/writer_link.h"
#include "overworld/facing.h"
#include "overworld/menu.h"
#include "overworld/player.h"
#include "runtime/api.h"
#include "scenes/scene_texts.h"
#include "shell/save_point.h"

namespace qm {

namespace {

constexpr int kConfirm = 0;

// Her sprites by facing: right, back, left, front.
const char* const kOrdinary[4] = {"spr_kestrin_right", "spr_kestrin_back", "spr_kestrin_left", "spr_kestrin_front"};
const char* const kNeutral[4] = {"spr_kestrin_neutral_right", "spr_kestrin_back", "spr_kestrin_neutral_left",
                                 "spr_kestrin_neutral_front"};

// The sprite of one of the four facings; null for any other direction.
const char* exact_facing(const char* const (&set)[4], double dir) {
    for (int i = 0; i < 4; ++i)
        if (dir == 90.0 * i) return set[i];
    return nullptr;
}

void remove_blocks() {
    rt::with<obj_kestrinblock>([](obj_kestrinblock& b) { b.destroy(); });
}

}  // namespace

// ---------------------------------------------------------------- CompanionActor

void CompanionActor::onCreate() {
    image_speed = 0;
    set_direction(startDirection());
    sprite_index = rt::sprite_find(kOrdinary[3]);
}

// Decided once every object of the room exists, so that her block goes
// with her whichever the room creates first.
void CompanionActor::onRoomStart() {
    if (!removedAtStart()) return;
    if (takesBlock()) remove_blocks();
    destroy();
}

void CompanionActor::onStep() {
    scr_depth(*this);
    if (const char* s = facingSprite(direction())) sprite_index = rt::sprite_find(s);
}

// Leaving the room is no removal: the engine ends an instance then without
// this event, so walking out of room_mines1 never passes the block.
void CompanionActor::onDestroy() {
    if (passesBlock()) global.flag[2] = 1;
}

const char* CompanionActor::facingSprite(double dir) const { return exact_facing(kOrdinary, dir); }

// ---------------------------------------------------------------- the members

bool obj_kestrin_2::removedAtStart() const { return global.flag[2] == 1; }

void obj_kestrin_2::onStep() {
    CompanionActor::onStep();
    const obj_flowerbed_save* save = rt::instance_first<obj_flowerbed_save>();
    if (!save || save->saving == 0) return;
    global.flag[2] = 1;
    remove_blocks();
    destroy();
}

void obj_kestrin_3::onCreate() {
    CompanionActor::onCreate();
    dir = 1;
}

bool obj_kestrin_3::removedAtStart() const {
    return rt::room() == room_tundra1 ? global.flag[27] == 1 : global.flag[3] == 1;
}

const char* obj_kestrin_3::facingSprite(double d) const {
    if (dir != 1 || sprite_index == rt::sprite_find("spr_kestrin_polishedparkour")) return nullptr;
    const int quarter = int(std::floor(std::fmod(std::fmod(d, 360) + 360, 360) / 90)) % 4;
    return (global.genocide == 1 ? kNeutral : kOrdinary)[quarter];
}

void obj_kestrin_3::onStep() {
    scr_depth(*this);
    if (const char* s = facingSprite(direction())) sprite_index = rt::sprite_find(s);
}

// The parting in room_tundra1: where her walk ends she stands still and
// tells the scene (user event 1), which decides what goes on; with the
// scene over she just leaves.
void obj_kestrin_3::onPathEnd() {
    if (rt::room() != room_tundra1) return;
    image_speed = 0;
    image_index = 0;
    if (rt::GameObject* parting = instance_named("obj_rimeholtentrance")) {
        rt::event_user(*parting, 1);
        return;
    }
    destroy();
}

// After her jump she runs off to the right.
void obj_kestrin_3::onAnimationEnd() {
    if (sprite_index != rt::sprite_find("spr_kestrin_polishedparkour")) return;
    sprite_index = rt::sprite_find("spr_kestrin_right");
    x = 330;
    image_index = 0;
    set_hspeed(3);
    if (rt::GameObject* parting = instance_named("obj_rimeholtentrance")) parting->alarm[0] = 1;
}

void obj_kestrin_3::onOutsideRoom() { destroy(); }

bool obj_kestrin_4::removedAtStart() const { return global.flag[6] == 1; }

void obj_kestrin_10::onStep() {
    if (fly == 1) {
        scr_depth(*this);
        sprite_index = rt::sprite_find("spr_kestrin_doorblock");
        image_speed = 0.2;
        return;
    }
    CompanionActor::onStep();
}

const char* obj_kestrin_10::facingSprite(double d) const {
    return exact_facing(global.boss_defeat[1] == 1 ? kNeutral : kOrdinary, d);
}

// ---------------------------------------------------------------- obj_kestrinblock

void obj_kestrinblock::onCreate() {
    obj_plotwall::onCreate();
    typer = 9.5;
    msc = 0;
    const std::vector<std::string>& pages = scene_text("block.greeting");
    for (size_t i = 0; i < pages.size(); ++i) msg[i] = pages[i];
}

void obj_kestrinblock::fields(rt::Fields& f) {
    obj_plotwall::fields(f);
    talkFields(f);
}

void obj_kestrinblock::onStep() {
    if (writer_exists() || rt::instance_exists<obj_CMenu>() || !keyboard_multicheck_pressed(kConfirm)) return;
    if (facing_test(*this, 3).pass) rt::event_user(*this, 0);
}

void obj_kestrinblock::onUserEvent(int n) {
    if (n == 0 && loadGlobals(pages_of(msg))) say_with_companion();
}

}  // namespace qm
