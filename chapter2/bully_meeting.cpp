/*
 * Plays a meeting that starts when the player touches this object, in one of two versions chosen
 * by route. onStep() arms alarm 0 or 1, runAct() passes that index on to overheard() or torment(),
 * and each act books the next with next(). stage() adds turns and poses to the torment's first box
 * while its pages are read. Flag 16 marks the meeting as done: both versions set it at the end,
 * and later visits clear the scene away.
 */
#include "chapter2/bully_meeting.h"

#include "battle/entry.h"
#include "chapter2/bullies.h"
#include "chapter2/forest_paths.h"
#include "chapter2/guide.h"
#include "core/globals.h"
#include "core/music.h"
#include "dialogue/obj_writer.h"
#include "overworld/player.h"
#include "runtime/api.h"

namespace qm {

namespace {

const std::string kArrival = "C";  // the marker at the glade's south end
const std::vector<std::string> kBullyFaces = {"obj_face_rurazetalk", "obj_face_vududetalk"};
const std::vector<std::string> kTormentFaces = {"obj_face_rurazetalk", "obj_face_vududetalk", "obj_face_zavovotalk"};

obj_zavovo_2* guide() { return rt::instance_first<obj_zavovo_2>(); }
obj_ruraze_1* ruraze() { return rt::instance_first<obj_ruraze_1>(); }
obj_vudude_1* vudude() { return rt::instance_first<obj_vudude_1>(); }

void face(rt::GameObject* o, double dir) {
    // Null is allowed, because a door may already have removed a bully and the scene must go on
    // without him.
    if (o) o->set_direction(dir);
}

// The two float off up the glade; a door takes them out.
void bullies_leave() {
    music_fade("mus_rurazevudude", 0, 1500);
    // At 3 px a frame, the 60 frames both routes wait after this carry them about 180 px, unless a
    // door takes them sooner.
    if (obj_ruraze_1* r = ruraze()) r->set_vspeed(-3);
    if (obj_vudude_1* v = vudude()) v->set_vspeed(-3);
}

void end_scene_state() {
    global.move = 1;
    global.cutscene = 0;
    // Both the visit's start and onStep() test this flag, so once it is set the meeting cannot
    // start again.
    global.flag[16] = 1;
}

}  // namespace

// Whichever door the player took, the scene has him come up from the
// south: the player's room start, after this, puts him on marker C.
void obj_rurazevudude_meet::onCreate() {
    SceneSequencer::onCreate();
    typer = 5;
    box = BoxAt::Bottom;
    if (global.flag[16] == 0) global.nextpos = kArrival;
}

void obj_rurazevudude_meet::onVisitStart() {
    if (global.flag[16] == 0) {
        music_fade("mus_forest", 0, 500);
        return;
    }
    // The meeting is already over, so the actors and the wall the room placed for it go, and the
    // trigger with them.
    removeAll({"obj_zavovo_2", "obj_ruraze_1", "obj_vudude_1", "obj_plotwall"});
    destroy();
}

void obj_rurazevudude_meet::onStep() {
    const obj_player* p = rt::instance_first<obj_player>();
    if (global.flag[16] != 0 || !p || !rt::instances_overlap(*this, *p)) return;
    // The alarm's index selects the version: 1 reaches torment(), 0 reaches overheard().
    alarm[global.genocide == 1 ? 1 : 0] = 1;
    // Moves the trigger away from the player. If the overlap lasted, each step would set the alarm
    // again and disturb the running acts.
    y = -200;
}

void obj_rurazevudude_meet::runAct(int k) {
    if (k == 0) overheard();
    if (k == 1) torment();
}

void obj_rurazevudude_meet::overheard() {
    switch (int(act)) {
        case 0:
            music_play("mus_rurazevudude");
            global.move = 0;
            typer = 5;
            portraits = kBullyFaces;
            box = BoxAt::Bottom;
            setPages("bullies.overheard");
            say();
            next(1);
            break;
        case 1:
            bullies_leave();
            next(2, 60);
            break;
        case 2:
            face(guide(), 0);
            typer = 7;
            portraits.clear();
            // The guide's lines move to the top box without portraits; the bullies' lines before
            // them used the bottom one.
            box = BoxAt::Top;
            setPages("bullies.hope");
            say();
            next(3);
            break;
        case 3:
            music_fade("mus_forest", 1, 1500);
            if (obj_zavovo_2* g = guide()) g->path_start(forest_path("path_zavovo_2"), 3, rt::PathEnd::Stop, false);
            next(4, 90);
            break;
        case 4:
            end_scene_state();
            // Only the wall is removed here. The guide is left to finish his walk, whereas
            // torment() clears the actors as well.
            removeAll({"obj_plotwall"});
            destroy();
            break;
        default: break;
    }
}

void obj_rurazevudude_meet::torment() {
    switch (int(act)) {
        case 0:
            music_play("mus_rurazevudude");
            global.move = 0;
            typer = 5;
            portraits = kTormentFaces;
            setPages("bullies.torment");
            say();
            // The last argument matches the k that runAct() uses for this version; the calls in
            // overheard() leave it out.
            next(1, 1, 1);
            break;
        case 1:
            if (obj_zavovo_2* g = guide()) g->set_vspeed(-3);
            // Both look up the glade after the fleeing guide; the next act turns them to face each
            // other, Ruraze right and Vudude left.
            face(ruraze(), 90);
            face(vudude(), 90);
            next(2, 60, 1);
            break;
        case 2:
            face(ruraze(), 0);
            face(vudude(), 180);
            typer = 7;
            portraits = kBullyFaces;
            setPages("bullies.boat");
            say();
            next(3, 1, 1);
            break;
        case 3:
            bullies_leave();
            next(4, 60, 1);
            break;
        case 4:
            music_fade("mus_forest", 1, 500);
            end_scene_state();
            removeAll({"obj_zavovo_2", "obj_ruraze_1", "obj_vudude_1", "obj_plotwall"});
            destroy();
            break;
        default: break;
    }
}

// The torment's first box: who looks at whom, page by page, and the
// guide's startle as Ruraze turns creepy.
void obj_rurazevudude_meet::stage(int k, int page) {
    // The first box is opened in act 0, but next() follows say() at once, so act is already 1
    // while its pages are shown. Later boxes have a higher act and are left alone.
    if (k != 1 || act != 1) return;
    obj_zavovo_2* g = guide();
    obj_ruraze_1* r = ruraze();
    obj_vudude_1* v = vudude();
    const OBJ_WRITER* w = rt::instance_first<OBJ_WRITER>();
    switch (page) {
        case 3:
            // Waits until 20 characters into the page, so the guide turns in mid-sentence.
            if (w && w->stringpos >= 20) face(g, 270);
            break;
        case 4:
            // Two tests keep the startle to one: none may exist yet, and the page must be within
            // its first three characters. Without the second, a new one could appear later on the
            // same page, once the first had gone.
            if (g && w && w->stringpos < 3 && !rt::instance_exists<obj_falsewarning2>()) {
                obj_falsewarning2* startle = rt::instance_create<obj_falsewarning2>(0, 0);
                startle->xfirst = g->x;
                startle->yfirst = g->y - g->sprite_height();
                face(g, 90);
            }
            if (r) {
                // With dirs at 1, the bully's own step would replace this pose with a facing
                // sprite. Page 6 sets dirs back to 1, so his turns show again.
                r->dirs = 0;
                r->sprite_index = rt::sprite_find("spr_ruraze_creepy");
            }
            break;
        case 5: face(v, 180); break;
        case 6:
            if (r) r->dirs = 1;
            face(r, 0);
            break;
        case 12: face(r, 270); break;
        case 13: face(v, 270); break;
        case 14: face(r, 0); break;
        case 19:
            face(r, 270);
            face(v, 270);
            break;
        default: break;
    }
}

}  // namespace qm
