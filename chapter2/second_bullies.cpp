/*
 * Plays a touch-triggered scene in one of two versions, chosen at creation by which alarm the
 * touch will start. normalAct() goes through talk, laughter, more talk and the bullies' exit to
 * the guide's despair; killingAct() has one long talk and an exit, with stage() turning the
 * bullies on certain pages. Both close through finish(), whose global.flag[24] makes later visits
 * clear the actors away at once. The theme's volume is faded along with the action.
 */
#include "chapter2/second_bullies.h"

#include "chapter2/circus_guides.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "core/music.h"
#include "runtime/api.h"

namespace qm {

namespace {

const char* const kTheme = "mus_rurazevudude";

// The actors are looked up at each use and may be null; pose(), face() and walk_off() then do
// nothing.
rt::GameObject* ruraze() { return instance_named("obj_ruraze_1"); }
rt::GameObject* vudude() { return instance_named("obj_vudude_1"); }
obj_zavovo_6* guide() { return rt::instance_first<obj_zavovo_6>(); }

void fade_music(const char* name, double gain, double ms) {
    const int s = rt::sound_find(name);
    // A negative index means the sound wasn't found. A time of 0 sets the gain at once, a longer
    // one slides to it.
    if (s >= 0) rt::audio_sound_gain(s, gain, ms);
}

// Their theme from its beginning, even if it still plays faded out.
void restart_theme() {
    music_stop(kTheme);
    // The gain goes to 0 before the theme starts, so that it begins silent and rises over 500 ms.
    fade_music(kTheme, 0, 0);
    music_play(kTheme);
    fade_music(kTheme, 1, 500);
}

void pose(rt::GameObject* o, const char* sprite, double animation) {
    if (!o) return;
    o->sprite_index = rt::sprite_find(sprite);
    o->image_speed = animation;
}

void face(rt::GameObject* o, double direction) {
    if (o) o->set_direction(direction);
}

// The bullies walk off north, their sprites turned to their way.
void walk_off(rt::GameObject* o, bool turnSprites) {
    if (!o) return;
    // Set by name and as text because the pointer is to the base GameObject, which doesn't give
    // the field's own type.
    if (turnSprites) o->setField("dirs", "1");
    o->set_direction(90);
    o->set_vspeed(-3);
}

}  // namespace

void obj_rurazevudude_second::onCreate() {
    SceneSequencer::onCreate();
    trigger = Trigger::Touch;
    touchAlarm = global.genocide == 1 ? 1 : 0;
    typer = 5;
    // The scene is ahead: the player arrives before its trigger.
    if (global.flag[24] == 0) global.nextpos.assign(1, 'C');  // not = "C": GCC 12 at -O3 warns falsely
}

void obj_rurazevudude_second::onVisitStart() {
    if (global.flag[24] == 0) return;
    removeAll({"obj_zavovo_6", "obj_ruraze_1", "obj_vudude_1", "obj_plotwall"});
    destroy();
}

void obj_rurazevudude_second::runAct(int k) {
    if (k == 0) normalAct();
    if (k == 1) killingAct();
}

// Set typer before calling: the style isn't touched here. The box follows from the portraits, so
// an empty list, as in the guide's despair, puts it at the top.
void obj_rurazevudude_second::talk(const char* text, std::initializer_list<const char*> faces) {
    msc = 0;
    portraits.assign(faces.begin(), faces.end());
    box = portraits.empty() ? BoxAt::Top : BoxAt::Bottom;
    setPages(text);
    say();
}

void obj_rurazevudude_second::normalAct() {
    switch (int(act)) {
        case 0:
            restart_theme();
            global.move = 0;
            typer = 5;
            talk("circus.bullies2.story", {"obj_face_rurazetalk", "obj_face_vududetalk"});
            next(1);
            break;
        case 1:
            // Paused, not stopped, so that act 2 takes the theme up where the laughter broke in 90
            // steps earlier.
            music_pause_if_playing(kTheme);
            if (int s = rt::sound_find("snd_ghostlaugh"); s >= 0) rt::audio_play_sound(s, 50, false);
            pose(ruraze(), "spr_ruraze_laugh", 0.3);
            pose(vudude(), "spr_vudude_laugh", 0.3);
            next(2, 90);
            break;
        case 2:
            music_resume(kTheme);
            pose(ruraze(), "spr_ruraze_right", 0.2);
            pose(vudude(), "spr_vudude_left", 0.2);
            global.move = 0;
            typer = 5;
            talk("circus.bullies2.jokes", {"obj_face_rurazetalk", "obj_face_vududetalk"});
            next(3);
            break;
        case 3:
            fade_music(kTheme, 0, 1500);
            walk_off(ruraze(), false);
            walk_off(vudude(), false);
            // At 3 pixels a step the bullies are about 180 pixels up the screen when the guide
            // speaks.
            next(4, 60);
            break;
        case 4:
            if (obj_zavovo_6* g = guide()) {
                g->dirs = 1;
                g->set_direction(0);
            }
            typer = 7;
            talk("circus.bullies2.despair", {});
            next(5);
            break;
        default:
            // The forest's music comes back as he fades away.
            if (!music_playing("mus_forest")) {
                fade_music("mus_forest", 0, 0);
                music_play("mus_forest");
            }
            // Outside the test above, so the forest music also rises if it was already playing at
            // a lower gain.
            fade_music("mus_forest", 1, 1500);
            if (obj_zavovo_6* g = guide()) {
                g->dirs = 0;
                g->sprite_index = rt::sprite_find("spr_zavovo_sleft");
                g->fade = 1;
            }
            finish();
            break;
    }
}

void obj_rurazevudude_second::killingAct() {
    // Act 0 talks and comes back on alarm 1; whatever act follows is the exit.
    if (act == 0) {
        restart_theme();
        global.move = 0;
        typer = 5;
        talk("circus.bullies2.thrownout", {"obj_face_rurazetalk", "obj_face_vududetalk", "obj_face_zavovotalk"});
        next(1, 1, 1);
        return;
    }
    fade_music(kTheme, 0, 1500);
    walk_off(ruraze(), true);
    walk_off(vudude(), true);
    if (obj_zavovo_6* g = guide()) g->fade = 1;
    finish();
}

// Ruraze turns to Vudude as they squabble, and both to the guide when
// Ruraze throws him out.
void obj_rurazevudude_second::stage(int k, int page) {
    // next() has already moved act on to 1 while the pages of act 0's talk are shown, hence the
    // test for 1. Pages count from 0, so page 8 is the ninth.
    if (k != 1 || act != 1) return;
    if (page == 8) face(ruraze(), 0);
    if (page == 9) face(vudude(), 180);
    if (page == 19) {
        face(ruraze(), 270);
        face(vudude(), 270);
    }
}

void obj_rurazevudude_second::finish() {
    global.move = 1;
    global.cutscene = 0;
    global.flag[24] = 1;
    removeAll({"obj_plotwall"});
    destroy();
}

}  // namespace qm
