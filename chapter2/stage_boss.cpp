/*
 * Runs the bullies' stage scene as three chains of acts: the normal show, the aftermath of its
 * battle and the killing route. onVisitStart sets the starting picture from the slot's ini and
 * global.flag[26], and onStep starts a chain when the player touches the trigger. runAct passes
 * the current act to show, aftermath or killing, where next() names the act to follow and its
 * delay. Darkness comes from two places: the dark cover painted in onDrawEnd, and the abyss level
 * of obj_blindness. The acts only set dark, dark_mul, flickering and floating; onStep and pulse
 * then animate them frame by frame.
 */
#include "chapter2/stage_boss.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "chapter2/actors.h"
#include "chapter2/stage_lights.h"
#include "core/globals.h"
#include "core/music.h"
#include "overworld/camera.h"
#include "overworld/darkness.h"
#include "overworld/player.h"
#include "overworld/sounds.h"
#include "runtime/api.h"
#include "runtime/files.h"
#include "shell/saves.h"

namespace qm {

namespace {

constexpr const char* kRuraze = "obj_ruraze_1";
constexpr const char* kVudude = "obj_vudude_1";
constexpr const char* kGuide = "obj_puzzlezavovo";
constexpr const char* kTheme = "mus_rurazevudude";
constexpr const char* kShowMusic = "mus_stage";
// The same string names the ini section that holds Deaths and Met and the battle that killing
// hands over to, so a change here touches both.
constexpr const char* kThreeGhosts = "斯密祈";
constexpr double kNarrator = 5, kGuideVoice = 7;
// Where the guide shows his true form, and the lights' centre below the lamp.
constexpr double kTrueFormX = 168, kTrueFormY = 114;
constexpr double kLightsBelowLampX = 40, kLightsBelowLampY = 110;
constexpr int kLights = 6;

const std::vector<std::string> kBoth = {"obj_face_rurazetalk", "obj_face_vududetalk"};
const std::vector<std::string> kAll = {"obj_face_rurazetalk", "obj_face_vududetalk", "obj_face_zavovotalk"};

// Creates the darkness on first use, with dark at 0, so callers can set abyss without checking
// whether the room has one.
obj_blindness& darkness() {
    obj_blindness* b = rt::instance_first<obj_blindness>();
    if (!b) {
        b = rt::instance_create<obj_blindness>(0, 0);
        b->dark = 0;
    }
    return *b;
}

void play_once(const char* name) {
    const int s = rt::sound_find(name);
    if (s >= 0) rt::audio_play_sound(s, 10, false);
}

// Their sprites follow their facing again, gently animated.
void bullies_follow() {
    for (const char* b : {kRuraze, kVudude}) {
        actor_dirs(b, 1);
        if (rt::GameObject* o = actor(b)) o->image_speed = 0.2;
    }
}

void bullies_face(double direction) {
    bullies_follow();
    actor_face(kRuraze, direction);
    actor_face(kVudude, direction);
}

// The facing sprites are switched off before the poses, so that turning does not replace the
// laugh. The theme is paused too; a later act has to undo both, through bullies_follow or
// bullies_face and by resuming or stopping the theme.
void laugh() {
    play_sound("snd_ghostlaugh");
    music_pause_if_playing(kTheme);
    actor_dirs(kRuraze, 0);
    actor_dirs(kVudude, 0);
    actor_pose(kRuraze, "spr_ruraze_laugh", 0.3);
    actor_pose(kVudude, "spr_vudude_laugh", 0.3);
}

// The aim counts from the camera's present y: at y 200, a dy of -130 aims at 70. Without a camera
// object only the mode and the speed are set.
void camera_to_stage(double speed, double dy) {
    scr_camera_set_cutscene();
    scr_camera_set_speed(speed);
    if (const auto* cam = rt::instance_first<obj_camera_custom>()) scr_camera_set_Yaim(cam->y + dy);
}

// Reuses a form that is already on stage, so an act can call this whether or not an earlier one
// created it. The frame goes back to 0 to start the new sprite from its beginning.
void true_form(const char* sprite, double speed) {
    auto* real = rt::instance_first<obj_realzavovo>();
    if (!real) real = rt::instance_create<obj_realzavovo>(kTrueFormX, kTrueFormY);
    real->sprite_index = rt::sprite_find(sprite);
    real->image_index = 0;
    real->image_speed = speed;
}

}  // namespace

void obj_rurazevudude_boss::onCreate() {
    SceneSequencer::onCreate();
    typer = kNarrator;
    box = BoxAt::Top;
    visible = true;  // unseen (alpha 0), but it draws the cover
    image_alpha = 0;
    depth = -500;
}

void obj_rurazevudude_boss::fields(rt::Fields& f) {
    SceneSequencer::fields(f);
    f("dark", dark)("dark_mul", dark_mul)("flickering", flickering)("floating", floating)("angle", angle);
}

// global.flag[26] holds the progress: 0 leaves the trigger armed, 1 starts the aftermath, and 2
// removes the cast of a finished scene. The guide's changed state is worked out again from Deaths
// on each visit, replacing what the global held.
void obj_rurazevudude_boss::onVisitStart() {
    const rt::IniFile ini = rt::IniFile::open(rt::engine().files, slot_ini_name(global.filechoice));
    global.transformedzavovo = ini.readReal(kThreeGhosts, "Deaths", 0) > 0 ? 1 : 0;
    if (global.flag[26] == 2) {
        removeAll({kGuide, kRuraze, kVudude, "obj_plotwall"});
        destroy();
        return;
    }
    const rt::GameObject* lamp = actor("obj_stagelight");
    const double cx = (lamp ? lamp->x : x) + kLightsBelowLampX, cy = (lamp ? lamp->y : y) + kLightsBelowLampY;
    for (int i = 0; i < kLights; ++i) {
        auto* l = rt::instance_create<obj_stagelights>(cx, cy);
        // Hue and angle are spread evenly: light 2 gets hue 2/6 and 120 degrees. The 60 is 360 /
        // kLights, so the two have to change together.
        l->hue = i / double(kLights);
        l->angle = 60.0 * i;
    }
    if (global.flag[26] == 1) {
        camera_to_stage(9999, 130);
        // The aftermath needs no touch on the trigger; it starts by itself after five steps.
        alarm[1] = 5;
        return;
    }
    if (global.transformedzavovo == 1 && global.genocide == 1) {
        removeAll({kGuide});
        true_form("spr_snotch_front", 0.2);
        bullies_face(90);
    } else {
        actor_pose(kRuraze, "spr_ruraze_front", 0);
        actor_pose(kVudude, "spr_vudude_front", 0);
    }
}

void obj_rurazevudude_boss::onStep() {
    SceneSequencer::onStep();
    const obj_player* p = rt::instance_first<obj_player>();
    if (global.flag[26] == 0 && p && rt::instances_overlap(*this, *p)) {
        // The alarm number is the sequence to run. Moving the trigger away keeps the overlap from
        // starting it again every step, while the object lives on to run the acts.
        alarm[global.genocide == 1 ? 2 : 0] = 1;
        y = -200;  // once a visit
    }
    // A flash sets the level to 1 and the next line lowers it in the same step, so the darkness
    // first sees 0.8 and fades out over four more steps unless another flash comes.
    if (flickering == 1 && rt::irandom(10) == 1) dark_mul = 1;
    dark_mul = std::max(0.0, dark_mul - 0.2);
    // Rewritten every step on this route. On the normal route it is left alone, so the blackout
    // that show sets in act 10 holds.
    if (global.genocide == 1) darkness().abyss = dark_mul;
    pulse();
}

// The guide's change: the room goes black and clear again every 20 frames;
// at each dark peak his next frame shows, and after the last one the pulse
// stops with the room black.
void obj_rurazevudude_boss::pulse() {
    if (floating != 1) {
        // The next pulse starts from 0 degrees. dark is not reset, so the cover stays as the last
        // peak or an act left it.
        angle = 0;
        return;
    }
    // At 18 degrees a step, dark is 0.5 at 90 degrees, 1 at 180 and 0 again at 360. Multiples of
    // 18 are exact in a double, so the comparison with 180 below is reliable.
    angle = std::fmod(angle + 18, 360.0);
    dark = (1 - std::cos(angle * std::numbers::pi / 180)) / 2;
    if (angle != 180) return;
    auto* real = rt::instance_first<obj_realzavovo>();
    // Peaks fall on steps 10, 30, 50 and 70: three move the frame from 0 to 3 and the fourth ends
    // the pulse, within the 150 steps that act 9 of killing waits.
    if (!real || real->image_index >= 3)
        floating = 0;
    else
        real->image_index += 1;
}

void obj_rurazevudude_boss::onDrawEnd() {
    if (dark > 0) {
        rt::draw_set_color(rt::c_black);
        rt::draw_set_alpha(dark);
        rt::draw_rectangle(0, 0, rt::room_width(), rt::room_height(), false);
        rt::draw_set_alpha(1);
    }
    // Drawn after the cover, so the eyes show even while dark is 1.
    const auto* real = rt::instance_first<obj_realzavovo>();
    if (real && real->sprite_index == rt::sprite_find("spr_zavovo_eyeblink"))
        rt::draw_sprite(real->sprite_index, real->image_index, real->x, real->y);
}

void obj_rurazevudude_boss::talk(const char* text, double style, std::vector<std::string> faces) {
    global.msc = 0;
    typer = style;
    portraits = std::move(faces);
    setPages(text);
    say();
}

void obj_rurazevudude_boss::lightsFade(double fade) {
    lightsFade_ = fade;
    rt::with<obj_stagelights>([fade](obj_stagelights& l) { l.fade = fade; });
}

// k matches the alarm set in onStep or onVisitStart, and the third argument of next() in aftermath
// and killing.
void obj_rurazevudude_boss::runAct(int k) {
    const int a = int(act);
    if (k == 0) show(a);
    if (k == 1) aftermath(a);
    if (k == 2) killing(a);
}

void obj_rurazevudude_boss::stage(int k, int page) {
    // Act 9 opens the box and calls next(10) at once, so act already reads 10 while the pages
    // turn.
    if (k != 0 || act != 10) return;  // the show's long box
    if (page == 2) {
        lightsFade(-1);
        music_stop(kShowMusic);
    }
    // The lights came on in act 8 and went off at page 2. The lightsFade_ test keeps a repeated
    // call for this page from starting the music again.
    if (page == 17 && lightsFade_ != 1) {
        lightsFade(1);
        play_once(kShowMusic);
    }
}

void obj_rurazevudude_boss::show(int a) {
    box = BoxAt::Top;
    if (a <= 3 || a == 12) global.move = 0;
    switch (a) {
        case 0: camera_to_stage(2, -130); next(1, 75); break;
        case 1: talk("stage.arrive", kNarrator, {"obj_face_rurazetalk"}); next(2, 30); break;
        case 2: actor_face(kVudude, 180); next(3, 30); break;
        case 3: talk("stage.notice", kNarrator, kBoth); next(4); break;
        case 4: actor_face(kVudude, 270); next(5, 60); break;
        case 5: talk("stage.friend", kNarrator, kBoth); next(6); break;
        case 6: laugh(); next(7, 60); break;
        case 7:
            music_resume(kTheme);
            bullies_follow();
            talk("stage.talk", kNarrator, kAll);
            next(8);
            break;
        case 8: lightsFade(1); play_once(kShowMusic); next(9, 60); break;
        case 9: talk("stage.show", kNarrator, kBoth); next(10); break;
        case 10:
            rt::instance_destroy_all<obj_stagelights>();
            music_stop(kShowMusic);
            darkness().abyss = 1;
            next(11, 60);
            break;
        case 11: talk("stage.dark", kNarrator, {}); next(12); break;
        case 12: music_stop(kShowMusic); handOverBattle("比利特雷弗"); break;
        default: break;
    }
}

// The player stays held until act 4 restores global.move. Setting the flag to 2 there makes the
// next visit clear away whatever is left of the cast.
void obj_rurazevudude_boss::aftermath(int a) {
    box = BoxAt::Top;
    switch (a) {
        case 0:
            writeSlotIni(kThreeGhosts, "Met", 1);
            actor_face(kVudude, 270);
            global.move = 0;
            talk("stage.speakup", kNarrator, kAll);
            next(1, 1, 1);
            break;
        case 1:
            global.move = 0;
            actor_face(kRuraze, 180);
            actor_face(kVudude, 0);
            next(2, 15, 1);
            break;
        case 2:
            global.move = 0;
            scr_camera_set_speed(3);
            if (const obj_player* p = rt::instance_first<obj_player>()) scr_camera_set_Yaim(p->y - 120);
            // At 3 pixels a step, the 90-step wait lifts them 270 pixels.
            for (const char* b : {kRuraze, kVudude}) {
                actor_face(b, 90);
                if (rt::GameObject* o = actor(b)) o->set_vspeed(-3);
            }
            next(3, 90, 1);
            break;
        case 3: talk("stage.thanks", kGuideVoice, {}); next(4, 1, 1); break;
        case 4:
            scr_camera_set_player();
            global.move = 1;
            global.flag[26] = 2;
            if (!actor_set(kGuide, "fade", "out")) actor_set(kGuide, "fade", "-1");  // a guide that fades by number
            removeAll({"obj_plotwall"});
            destroy();
            break;
        default: break;
    }
}

// An already changed guide skips the mockery and the change: act 0 jumps to 11, and both paths
// share the acts from there.
void obj_rurazevudude_boss::killing(int a) {
    box = BoxAt::Bottom;
    switch (a) {
        case 0:
            global.move = 0;
            camera_to_stage(2, -130);
            if (global.transformedzavovo == 1) bullies_face(90);
            next(global.transformedzavovo == 1 ? 11 : 1, 75, 2);
            break;
        case 1: talk("stage.joke", kNarrator, kBoth); next(2, 1, 2); break;
        case 2: laugh(); next(3, 60, 2); break;
        case 3:
            music_resume(kTheme);
            bullies_face(90);
            talk("stage.stop", kNarrator, kAll);
            next(4, 1, 2);
            break;
        case 4: laugh(); next(5, 60, 2); break;
        case 5:
            music_stop(kTheme);
            bullies_face(90);
            actor_dirs(kGuide, 0);
            actor_pose(kGuide, "spr_zavovo_angry", 0);
            talk("stage.enough", kNarrator, {"obj_face_rurazetalk", "obj_face_zavovotalk"});
            next(6, 1, 2);
            break;
        case 6: flickering = 1; next(7, 60, 2); break;
        case 7: talk("stage.what", kNarrator, {"obj_face_vududetalk"}); next(8, 1, 2); break;
        // The full cover hides the swap in act 9, where the guide is removed and his true form
        // takes his place.
        case 8: play_sound("snd_damage"); dark = 1; next(9, 30, 2); break;
        case 9:
            rt::instance_create<obj_realzavovo>(kTrueFormX, kTrueFormY);
            removeAll({kGuide});
            flickering = 0;
            floating = 1;
            next(10, 150, 2);
            break;
        case 10:
            // Ends the pulse whatever its state, so the eyes open on full black.
            flickering = 0;
            floating = 0;
            dark = 1;
            play_sound("snd_bell");
            true_form("spr_zavovo_eyeblink", 0.2);
            next(11, 60, 2);
            break;
        case 11:
            // Leaving the eyeblink sprite stops the extra drawing in onDrawEnd. With dark at 0 and
            // dark_mul at 1, the room clears gradually through abyss instead of at once.
            true_form("spr_snotch_front", 0.2);
            dark_mul = 1;
            dark = 0;
            talk("stage.cheer", kNarrator, kBoth);
            next(12, 1, 2);
            break;
        case 12: actor_face(kRuraze, 270); actor_face(kVudude, 270); next(13, 30, 2); break;
        case 13: talk("stage.back", kNarrator, {"obj_face_zavovotalk"}); next(14, 1, 2); break;
        case 14: global.transformedzavovo = 1; handOverBattle(kThreeGhosts); break;
        default: break;
    }
}

}  // namespace qm
