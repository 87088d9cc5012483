/*
 * Plays the scene of the slap as a chain of timed acts, each setting poses, sound or talk and
 * naming the next with its delay, until a fade ends it and the credits room follows.
 */
#include "chapter2/rays_house.h"

#include "chapter2/interlude_actors.h"
#include "core/globals.h"
#include "core/room_table.h"
#include "overworld/sounds.h"
#include "runtime/api.h"

namespace qm {

namespace {

constexpr double kKestrinStyle = 34, kVuzStyle = 35;
constexpr double kKestrinFace = 1, kVuzFace = 8;

}  // namespace

void obj_rayshouse::onCreate() {
    Interlude::onCreate();
    box = BoxAt::Bottom;
}

void obj_rayshouse::runAct(int) {
    switch (int(act)) {
        case 0: fade = -1; next(1, 60); break;
        case 1:
            portraits = {"obj_face_kestrintalk", "obj_face_raytalk"};
            talk("ray.talk", kKestrinStyle, kKestrinFace);
            next(2);
            break;
        case 2:
            // Runs for the obj_ray instances in the room and does nothing if there are none.
            rt::with<obj_ray>([](obj_ray& r) {
                r.sprite_index = rt::sprite_find("spr_rayslap");
                r.image_index = 0;
                r.image_speed = 1;
            });
            // The swing gets 25 steps before she reacts, and the sound comes 5 steps after that,
            // in act 4.
            next(3, 25);
            break;
        case 3:
            rt::with<obj_rayskestrin>([](obj_rayskestrin& k) {
                k.dirc = 0;
                k.sprite_index = rt::sprite_find("spr_kestrin_slapped");
                k.image_index = 0;
                k.image_speed = 1;
            });
            next(4, 5);
            break;
        case 4: play_sound("snd_damage"); next(5, 45); break;
        case 5:
            portraits = {"obj_face_raytalk"};
            talk("ray.lesson", kVuzStyle, kVuzFace);
            next(6);
            break;
        // Act 7 has no case here; it is the value lastAct() returns.
        case 6: fade = 0.5; act = 7; break;
        default: break;
    }
}

int obj_rayshouse::nextRoom() const { return room_chaptercredits; }

}  // namespace qm
