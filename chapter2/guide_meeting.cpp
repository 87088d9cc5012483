/*
 * Plays the meeting as numbered acts: each poses the guide, opens a box or changes the music, then
 * names the next act and its delay. It starts on a touch, unless flag[13] says it has been played.
 * Acts 0 to 3 are the scare and the laugh, 4 the question, 5 and 6 the friendly answer, 7 the walk
 * out and 8 the clean-up. The killing route goes from 4 straight to 7.
 */
#include "chapter2/guide_meeting.h"

#include <string>
#include <vector>

#include "battle/entry.h"
#include "chapter2/forest_paths.h"
#include "chapter2/guide.h"
#include "core/globals.h"
#include "core/music.h"
#include "overworld/player.h"
#include "runtime/api.h"
#include "scenes/scene_texts.h"

namespace qm {

namespace {

obj_zavovo_1* guide() { return rt::instance_first<obj_zavovo_1>(); }

// A null sprite keeps the present one, but the speed is set either way, so passing 0 also stops
// him.
void pose_guide(const char* sprite, double hspeed) {
    obj_zavovo_1* g = guide();
    if (!g) return;
    if (sprite) g->sprite_index = rt::sprite_find(sprite);
    g->set_hspeed(hspeed);
}

void face_player(double dir) {
    if (obj_player* p = rt::instance_first<obj_player>()) p->set_direction(dir);
}

// His introduction asks for the player's name and says it back.
std::vector<std::string> introduction() {
    std::vector<std::string> pages = scene_text("guide.intro");
    // These pages are a copy, so the stored text keeps its mark. Only the first {name} of a page
    // is filled in; 6 is the mark's length.
    for (std::string& page : pages)
        if (size_t at = page.find("{name}"); at != std::string::npos) page.replace(at, 6, global.charname);
    return pages;
}

}  // namespace

void obj_zavovomeet::onCreate() {
    SceneSequencer::onCreate();
    trigger = Trigger::Touch;
    box = BoxAt::Top;
    typer = 7;
}

void obj_zavovomeet::onVisitStart() {
    // Once the meeting has been played, a new visit clears away the guide and the wall along with
    // the scene.
    if (global.flag[13] != 1) return;
    removeAll({"obj_zavovo_1", "obj_plotwall"});
    destroy();
}

void obj_zavovomeet::runAct(int k) {
    if (k != 0) return;
    switch (int(act)) {
        case 0:
            // Paused, not stopped, so that act 8 can resume it.
            music_pause_if_playing("mus_forest");
            pose_guide(nullptr, 5);
            face_player(180);
            global.move = 0;
            setPages("guide.shout");
            say();
            rt::instance_create<obj_falsewarning>(-20, -20);
            next(1);
            break;
        case 1:
            music_play("mus_friendlyscary");
            pose_guide("spr_zavovo_happy", 0);
            next(2, 60);
            break;
        case 2:
            global.move = 0;
            setPages("guide.laugh");
            say();
            next(3);
            break;
        case 3:
            music_pause_if_playing("mus_friendlyscary");
            pose_guide("spr_zavovo_sleft", -0.5);
            next(4, 30);
            break;
        case 4: confess(); break;
        case 5:
            music_resume("mus_friendlyscary");
            pose_guide("spr_zavovo_happy", 0);
            next(6, 60);
            break;
        case 6:
            pose_guide(nullptr, 0);
            global.move = 0;
            setPageList(introduction());
            say();
            next(7);
            break;
        case 7:
            music_fade("mus_friendlyscary", 0, 1500);
            if (obj_zavovo_1* g = guide()) {
                g->path_start(forest_path("path_zavovo_1"), 3, rt::PathEnd::Stop, false);
                g->dirs = 1;
            }
            next(8);
            break;
        case 8:
            // The end of his path or a door destroys him; until then this act repeats, and the
            // flag and the removal of the wall wait for it.
            if (guide()) {
                alarm[0] = 1;
                break;
            }
            music_stop("mus_friendlyscary");
            music_resume("mus_forest");
            global.move = 1;
            global.cutscene = 0;
            global.flag[13] = 1;
            removeAll({"obj_plotwall"});
            destroy();
            break;
        default: break;
    }
}

// Either answer gets the same reply: a friendly one, or on the killing
// route two insults and his hurt goodbye.
void obj_zavovomeet::confess() {
    const bool harsh = global.genocide == 1;
    pose_guide(nullptr, 0);
    global.move = 0;
    setPages(harsh ? "guide.confess.harsh" : "guide.confess");
    say();
    setChoice(Cursor::Vertical1);
    for (int c = 0; c < 2; ++c) setBranch(c, harsh ? "guide.hurt" : "guide.serious");
    // The harsh way skips the happy pose and the introduction, and with them act 5's resuming of
    // the music paused in act 3.
    next(harsh ? 7 : 5);
}

// He turns to the player on the second page of the box that leads to his
// walk: his name, or that he has no friends.
void obj_zavovomeet::stage(int, int page) {
    // The act already names the one to come, since next() follows say(): 7 here means a box before
    // the walk.
    if (act != 7 || page != 1) return;
    if (obj_zavovo_1* g = guide()) g->sprite_index = GuideActor::facingSprite(0);
}

}  // namespace qm
