/*
 * Stages the office scenes before and after Varero's battle with two sequencers that share the
 * room, the companion and the player. With flag[11] and flag[12] at 0, obj_kestrinoffice speaks
 * and then rests, leaving the papers to be examined. The papers play the alarm, set flag[11] and
 * reload the room; on that visit they lead the confrontation and hand over the battle. Once
 * flag[12] is 1, obj_kestrinoffice plays the aftermath chosen by boss_defeat[1]. Act 9 has no case
 * in either switch and serves as the resting state.
 */
#include "chapter1/office.h"

#include "chapter1/companion.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "core/input_action.h"
#include "core/music.h"
#include "core/writer_link.h"
#include "overworld/facing.h"
#include "overworld/player.h"
#include "overworld/sounds.h"
#include "overworld/talk.h"
#include "overworld/travel.h"
#include "runtime/api.h"

namespace qm {

namespace {

constexpr int kConfirm = 0;
constexpr double kPlaceX = 160, kPlaceY = 170;  // where the player faces Varero

void face_kestrin(double dir) {
    rt::with<obj_kestrin_10>([&](obj_kestrin_10& k) { k.set_direction(dir); });
}

// She stands by the desk once Varero is in.
void kestrin_by_the_desk() {
    rt::with<obj_kestrin_10>([](obj_kestrin_10& k) {
        k.x = 165;
        k.y = 140;
        k.set_direction(0);
    });
}

void face_player(double dir) {
    if (obj_player* p = rt::instance_first<obj_player>()) p->set_direction(dir);
}

// The player faces Varero from the middle of the office, and an arrival by
// letter B (after the battle too) comes to the same place.
void place_player() {
    if (obj_player* p = rt::instance_first<obj_player>()) {
        p->x = kPlaceX;
        p->y = kPlaceY;
        p->set_direction(0);
    }
    rt::with<obj_markerB>([](obj_markerB& m) {
        m.x = kPlaceX;
        m.y = kPlaceY;
    });
}

void varero_comes_in(const char* sprite) {
    // Reads marker B where the room put it. place_player() moves that marker to the player's spot,
    // so it has to run after this call, or Varero would appear at 160, 170 on top of the player.
    const obj_markerB* m = rt::instance_first<obj_markerB>();
    rt::GameObject* v = rt::instance_create<obj_varero_2>(m ? m->x : kPlaceX, m ? m->y : kPlaceY);
    v->sprite_index = rt::sprite_find(sprite);
}

void fade_out_sad_tune() {
    const int s = rt::sound_find("mus_brokenshell");
    if (s >= 0) rt::audio_sound_gain(s, 0, 500);
}

void start_sad_tune() {
    const int s = rt::sound_find("mus_brokenshell");
    // A tune already sounding is left alone, so a repeated call does not lay a second copy over
    // it.
    if (s >= 0 && !rt::audio_is_playing(s)) rt::audio_play_sound(s, 10, false);
}


}  // namespace

// ---------------------------------------------------------------- obj_kestrinoffice

void obj_kestrinoffice::onCreate() {
    SceneSequencer::onCreate();
    typer = 9.5;
    box = BoxAt::Top;
    copyAllPages = true;  // its variants share the list: the close page ends each
    portraits = {"obj_face_kestrintalk", "obj_face_varerotalk"};
    setPages("office.order");
}

void obj_kestrinoffice::onVisitStart() {
    if (global.flag[12] == 1) {
        removeAll({"obj_officepapers", "obj_plotwall"});
        kestrin_by_the_desk();
        // At 0 Varero is alive: he stands in the room instead of the fallen figure, and sequence 0
        // enters at act 2. Otherwise the fallen figure stays and sequence 1 starts from act 0.
        if (global.boss_defeat[1] == 0) {
            varero_comes_in("spr_varero_sad_left");
            place_player();
            removeAll({"obj_varero_fallen"});
            next(2, 1, 0);
        } else {
            place_player();
            next(0, 1, 1);
        }
    } else {
        removeAll({"obj_varero_fallen"});
    }
    // The papers set this flag before they reload the room, so the opening talk is not repeated on
    // the visits after that.
    if (global.flag[11] == 0) alarm[0] = 1;
}

void obj_kestrinoffice::runAct(int k) {
    // Sequence 1 has its own acts 0 and 1, so it must leave before the switch gives those numbers
    // their other meaning.
    if (k == 1) return killed();
    switch (int(act)) {
        case 0:
            global.facechoice = 1;
            say();
            next(1);
            break;
        case 1:
            music_start("mus_office");
            act = 9;  // the player looks round the office
            break;
        case 2:
        case 3: spared(); break;
        default: break;
    }
}

// Varero spared: his thanks, and the clock factory's people.
void obj_kestrinoffice::spared() {
    // Called twice: act 2 speaks and books act 3, then act 3 turns her away, fades the tune and
    // rests.
    if (act == 2) {
        face_kestrin(0);
        typer = 4;
        global.facechoice = 2;
        setPages(global.kills == 0 ? "office.spared" : "office.spared.kills");
        say();
        next(3);
        return;
    }
    face_kestrin(90);
    rt::with<obj_varero_2>([](obj_varero_2& v) { v.sprite_index = rt::sprite_find("spr_varero_back"); });
    fade_out_sad_tune();
    act = 9;
}

// Varero killed: her horror when every monster of the mines has fallen,
// else her sadness.
void obj_kestrinoffice::killed() {
    if (act == 0) {
        global.facechoice = 1;
        // Raised for these pages and cleared again by the act 1 call below.
        global.facechange = 1;
        if (global.kills != 9) start_sad_tune();
        setPages(global.kills == 9 ? "office.killed.all" : "office.killed");
        say();
        next(1, 1, 1);
        return;
    }
    global.facechange = 0;
    face_kestrin(90);
    fade_out_sad_tune();
    act = 9;
}

void obj_kestrinoffice::stage(int k, int page) {
    // Act is already 3 while the spared pages are open, because spared() books it right after
    // say(). Killed pages run in sequence 1 and are left out.
    if (k != 0 || act != 3) return;
    face_kestrin(0);
    if (page == 9) start_sad_tune();
}

// ---------------------------------------------------------------- obj_officepapers

void obj_officepapers::onCreate() {
    SceneSequencer::onCreate();
    sprite_index = rt::sprite_find("spr_officepapers");
    visible = true;
    typer = 9.5;
    box = BoxAt::Top;
    portraits = {"obj_face_kestrintalk", "obj_face_varerotalk"};
    setPages("office.papers");
}

void obj_officepapers::onVisitStart() {
    // This is the visit between the reload and the battle: the alarm has been played, but the
    // aftermath has not been reached.
    if (global.flag[11] != 1 || global.flag[12] != 0) return;
    varero_comes_in("spr_varero_angry_left");
    place_player();
    kestrin_by_the_desk();
    // Moving act off 0 also makes onStep ignore Confirm, so the papers cannot be examined during
    // the confrontation.
    next(2);
}

// Examined like a talk object, but only before Varero's arrival has begun.
void obj_officepapers::onStep() {
    // An open box blocks the test, so a Confirm press meant for its pages does not start the talk
    // again.
    if (act != 0 || writer_exists() || !keyboard_multicheck_pressed(kConfirm)) return;
    if (facing_test(*this, 3).pass) rt::event_user(*this, 0);
}

void obj_officepapers::say() {
    SceneSequencer::say();
    rt::audio_stop_all();
    // Examining the papers books its follow-up here. The confrontation also speaks through this
    // method, but with act at 2, and books act 3 itself.
    if (act == 0) alarm[0] = 1;
}

void obj_officepapers::runAct(int k) {
    if (k != 0) return;
    switch (int(act)) {
        case 0:
            play_sound("mus_run");
            rt::instance_create<obj_varero_officesilhouette>(95, 95);
            rt::with<obj_kestrin_10>([](obj_kestrin_10& kestrin) { kestrin.fly = 1; });
            rt::with<obj_interactregular>([](obj_interactregular& prop) { rt::event_user(prop, 1); });
            next(1, second());
            break;
        case 1:
            // The tune's length paces the scene: the alarm is set again for one frame ahead until
            // the tune has ended.
            if (music_playing("mus_run")) {
                alarm[0] = 1;
                break;
            }
            // Set before the reload, since the new visit reads it to bring Varero in. Resting at 9
            // keeps this instance from acting again during the fade.
            global.flag[11] = 1;
            fadeToRoom(0.075, rt::room());
            act = 9;
            break;
        case 2:
            face_kestrin(0);
            face_player(0);
            // The same one-frame wait as in act 1; the two facing calls above run again each time
            // and hold the pose.
            if (music_playing("mus_run")) {
                alarm[0] = 1;
                break;
            }
            typer = 4;
            global.facechoice = 2;
            setPages("office.confront");
            say();
            next(3);
            break;
        case 3:
            handOverBattle("库铂");
            act = 9;
            break;
        default: break;
    }
}

// ---------------------------------------------------------------- the Vareros

void obj_varero_2::onCreate() {
    sprite_index = rt::sprite_find("spr_varero_angry_left");
    image_speed = 0;
}

void obj_varero_2::onStep() { scr_depth(*this); }

void obj_varero_officesilhouette::onCreate() {
    sprite_index = rt::sprite_find("spr_varero_silhouette");
    // A slow drift to the right: 30 frames move the figure 3 px.
    set_hspeed(0.1);
    image_speed = 0.2;
}

void obj_varero_fallen::onCreate() {
    sprite_index = rt::sprite_find("spr_varero_fallen");
    image_speed = 0;
}

}  // namespace qm
