/*
 * Plays a one-time talk in which Varero's driving and the music follow the page number, and keeps
 * the room's lasers blinking. The visit start checks two flags and sets alarm 0 for the talk; act
 * 0 opens the pages, stage() adjusts him and the theme for each page, and act 1 leaves him crying
 * and brings the old music back. Alarm 1 runs beside this and renews itself.
 */
#include "chapter1/scooter_scene.h"

#include "chapter1/companion.h"
#include "chapter1/lasers.h"
#include "chapter1/varero.h"
#include "core/globals.h"
#include "core/music.h"
#include "overworld/player.h"
#include "runtime/api.h"

namespace qm {

namespace {

void face_up_kestrin() {
    rt::with<obj_kestrin_4>([](obj_kestrin_4& k) { k.set_direction(90); });
}

void face_up_player() {
    if (obj_player* p = rt::instance_first<obj_player>()) p->set_direction(90);
}

// Pages on which he drives his loops; on the others he stops, sad.
bool circling(int page) { return page <= 1 || (page >= 13 && page <= 17) || (page >= 23 && page <= 28); }

// Page 28 is in both lists: he keeps circling while the theme is paused. On pages 18 to 20 he
// stands still in silence, and from 21 the theme resumes.
bool silent(int page) { return (page >= 18 && page <= 20) || page == 28; }

}  // namespace

void obj_vareroscooter::onCreate() {
    SceneSequencer::onCreate();
    typer = 4;
    setPages("varero.scooter");
    portraits = {"obj_face_kestrintalk", "obj_face_varerotalk"};
}

void obj_vareroscooter::onVisitStart() {
    if (global.flag[453] == 0) {
        if (global.flag[6] == 0) {
            global.flag[6] = 2;  // once begun, never played again
            face_up_player();
            alarm[0] = 1;
        }
    } else {
        face_up_kestrin();  // the notepad's battle came first: no scene
    }
    // Set outside the branches, so the lasers flip on visits without the scene too.
    alarm[1] = second();
}

void obj_vareroscooter::onAlarm(int k) {
    if (k != 1) return SceneSequencer::onAlarm(k);
    rt::with<obj_lasers>([](obj_lasers& l) { l.on = l.on == 1 ? 0 : 1; });
    alarm[1] = second();
}

void obj_vareroscooter::stage(int, int page) {
    if (silent(page))
        music_pause_if_playing("mus_whatshell");
    else
        music_resume("mus_whatshell");
    obj_varero_1* v = varero();
    if (!v) return;
    if (circling(page)) {
        v->walkround = 1;
        v->image_speed = 0.2;
        return;
    }
    // Cleared along with the pose, since driveRound() would otherwise put a driving sprite over
    // the sad one at his next step.
    v->walkround = 0;
    v->sprite_index = rt::sprite_find("spr_varero_sad_left");
    v->image_index = 0;
    v->image_speed = 0;
}

void obj_vareroscooter::runAct(int) {
    if (act == 0) {
        face_up_player();
        startTheme("mus_whatshell", "mus_oldmines");
        global.facechoice = 2;
        say();
        next(1);
    } else if (act == 1) {
        if (obj_varero_1* v = varero()) {
            v->walkround = 0;
            v->sprite_index = rt::sprite_find("spr_varero_cri");
            v->image_speed = 0.2;
        }
        face_up_kestrin();
        endTheme("mus_whatshell", "mus_oldmines");
        act = 2;  // over
    }
}

}  // namespace qm
