/*
 * Runs the cart ride as a chain of acts, where runAct plays one act and books the following one in
 * the same sequence. global.flag[7] and boss_defeat[0] pick the way in: a first visit starts
 * sequence 0 after 90 frames, a return from the battle goes through aftermath(). The first ride
 * ends by handing over to the battle, the aftermath by the fall and the fade to room_mines9. The
 * acts set fields on the scenery, riders and carts, whose own steps then carry out the motion.
 */
#include "chapter1/minecart_ride.h"

#include <string>

#include "chapter1/minecart_riders.h"
#include "chapter1/minecart_scenery.h"
#include "chapter1/props.h"
#include "core/box_draw.h"
#include "core/globals.h"
#include "core/input_action.h"
#include "core/music.h"
#include "core/room_table.h"
#include "core/writer_link.h"
#include "overworld/player.h"
#include "runtime/api.h"
#include "shell/fades.h"

namespace qm {

namespace {

constexpr double kFadeSpeed = 0.075;
const std::string kZivad = "丝枷特";  // his battle's key
const std::string kLanding = "B";     // where the fall lands in room_mines9

void playOnce(const char* name) {
    // A negative index means the sound was not found, and nothing is played.
    const int s = rt::sound_find(name);
    if (s >= 0) rt::audio_play_sound(s, 10, false);
}

}  // namespace

// ---------------------------------------------------------------- the cart of room_mines7

void obj_minecartride_start::onCreate() {
    sprite_index = rt::sprite_find("spr_minecart");
    image_speed = 0;
}

void obj_minecartride_start::onRoomStart() {
    // The flag is 1 or 3 after the battle and 2 after the landing talk, so any value but 0 removes
    // the cart.
    if (global.flag[7] != 0) destroy();
}

void obj_minecartride_start::onStep() {
    if (!keyboard_multicheck_pressed(0)) return;
    const obj_player* p = rt::instance_first<obj_player>();
    // The player must face right; the cart's box is tried 3 px to the left to meet someone
    // standing against that side.
    if (!p || p->direction() != 0 || !rt::instances_overlap_at(*this, x - 3, y, *p)) return;
    scr_roomfade(kFadeSpeed, "out", room_mines8, 0);
}

// ---------------------------------------------------------------- the ride

void obj_minecartride::onCreate() {
    SceneSequencer::onCreate();
    music_stop("mus_creepywind");
    typer = 9.5;
    box = BoxAt::Top;
    portraits = {"obj_face_kestrintalk", "obj_face_varerotalk", "obj_face_scarttalk"};
    setPages("ride.name");
}

// Cleared at both ends of the frame, so that a value another object sets in between does not last
// into the next one.
void obj_minecartride::onBeginStep() { global.move = 0; }
void obj_minecartride::onEndStep() { global.move = 0; }

void obj_minecartride::onVisitStart() {
    if (global.flag[7] == 1 || global.flag[7] == 3) {
        aftermath();
        return;
    }
    music_play("mus_cart");
    alarm[0] = 90;
}

// Back from the battle: Zivad's cart is on the rails beside them, and
// nothing moves any more.
void obj_minecartride::aftermath() {
    // The height given here, 90, is also the ystart to which each bounce returns.
    rt::engine().create<obj_jumpingscart>(215, 90);
    removeAll({"obj_scartinacart"});
    // Zeroed at once rather than through slowdown, since the rails must already stand still when
    // the scene opens.
    rt::with<RideScenery>([](RideScenery& s) { s.speed_mul = 0; });
    // With Zivad alive the scene enters at act 7, past the first ride's acts. The killed route
    // leaves act at 0 and is told apart by its alarm.
    if (global.flag[7] == 3) {
        act = 7;
        alarm[2] = 1;
    } else if (global.boss_defeat[0] == 0) {
        act = 7;
        alarm[0] = 1;
    } else {
        alarm[1] = 1;
    }
}

void obj_minecartride::kestrinSays(const char* text, int nextAct, int k) {
    global.facechoice = 1;
    typer = 9.5;
    setPages(text);
    say();
    next(nextAct, 1, k);
}

void obj_minecartride::fall() {
    rt::with<obj_oldtorch>([](obj_oldtorch& t) { t.fall = 1; });
    rt::with<obj_kestrin_5>([](obj_kestrin_5& k) { k.fall = 1; });
    rt::with<obj_cody_static>([](obj_cody_static& c) { c.fall = 1; });
}

void obj_minecartride::toTheDeepMines() {
    global.nextpos = kLanding;
    fadeToRoom(kFadeSpeed, room_mines9);
}

void obj_minecartride::runAct(int k) {
    // A copy taken before next() moves act on, so the separate tests for sequence 1 cannot run two
    // acts in one call.
    const int a = int(act);
    if (k == 1) {  // Zivad killed
        if (a == 0) kestrinSays("ride.killed", 1, 1);
        if (a == 1) {
            fall();
            next(2, 30, 1);
        }
        if (a == 2) toTheDeepMines();
        return;
    }
    switch (a) {
        case 0:
            global.facechoice = 1;
            say();
            next(1, 1, k);
            break;
        case 1: next(2, 90, k); break;
        case 2: kestrinSays("ride.long", 3, k); break;
        case 3:
            rt::audio_sound_gain(rt::sound_find("mus_cart"), 0, 1500);
            // speed_mul loses 0.025 a frame and reaches 0 after 40 frames, within the 45 booked
            // below.
            rt::with<RideScenery>([](RideScenery& s) { s.slowdown = 1; });
            next(4, 45, k);
            break;
        case 4: kestrinSays("ride.broadcast", 5, k); break;
        case 5: {
            music_stop("mus_cart");
            playOnce("mus_cartwarn");
            const int warn = rt::sound_find("mus_cartwarn");
            // Silenced right after it starts, then raised to full over half a second, so the
            // warning swells in.
            rt::audio_sound_gain(warn, 0, 0);
            rt::audio_sound_gain(warn, 1, 500);
            rt::with<obj_scartinacart>([](obj_scartinacart& z) {
                // At 5 px a frame the cart covers 150 px in the 30 frames booked below; its alpha,
                // rising by 0.05 a frame, is full after 20.
                z.set_hspeed(-5);
                z.fade = 0;
            });
            next(6, 30, k);
            break;
        }
        case 6:
            global.battlename = kZivad;
            // The battle returns to this same room, where onVisitStart takes the aftermath path;
            // no further act is booked here.
            global.nextroom = rt::room();
            rt::engine().createByName("obj_battletransition", 0, 0);
            break;
        case 7:
            if (k == 2) {  // Zivad speaks first, in his own voice
                global.facechoice = 3;
                typer = 5;
                setPages("ride.hurt");
                say();
                next(8, 1, k);
            } else {
                kestrinSays("ride.unhurt", 8, k);
            }
            break;
        case 8:
            fall();
            next(9, 30, k);
            break;
        case 9: toTheDeepMines(); break;
        default: break;
    }
}

// Zivad's cart starts bouncing on his first refusal (Kestrin's question
// why everything shakes, once he is dead).
void obj_minecartride::stage(int k, int page) {
    // The speaking act has already booked its successor while its pages are open, so the act to
    // look for is the next one: "ride.hurt" is spoken in act 7, and the cart starts at page 11
    // with act at 8.
    const int at = k == 0 ? 4 : k == 2 ? 11 : 5;
    const int waiting = k == 1 ? 1 : 8;
    if (act != waiting || page < at) return;
    rt::with<obj_jumpingscart>([](obj_jumpingscart& j) { j.jumping = 1; });
}

// ---------------------------------------------------------------- the box frame

void obj_dbox_drawer_mines8::onCreate() { depth = -150; }  // over the front pillars

void obj_dbox_drawer_mines8::onDraw() {
    if (!writer_exists()) return;
    draw_dbox(16, 7, 16, 83, rt::c_white, rt::c_black, 3);
}

}  // namespace qm
