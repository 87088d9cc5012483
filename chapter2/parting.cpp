/*
 * Plays a goodbye in numbered acts, with one list of acts for each of two routes. Creation arms
 * alarm 0 or 1 by the route, runAct() hands that number to farewell() or reproach(), and the act
 * reached there poses her, speaks or starts a walk and then names the act to follow. Where
 * farewell() waits for a movement of hers it sets act without a timer, and user event 1 arms the
 * alarm. Both lists end by setting global.flag[27], which keeps the scene from playing again.
 */
#include "chapter2/parting.h"

#include <string>
#include <vector>

#include "chapter1/companion.h"
#include "core/globals.h"
#include "core/writer_link.h"
#include "overworld/player.h"
#include "runtime/api.h"
#include "runtime/engine.h"
#include "scenes/scene_texts.h"

namespace qm {

namespace {

constexpr double kWalkSpeed = 3;

obj_kestrin_3* kestrin() { return rt::instance_first<obj_kestrin_3>(); }

void face_player(double dir) {
    if (obj_player* p = rt::instance_first<obj_player>()) p->set_direction(dir);
}

// She walks from where she stands through the given points, in the room.
void walk(obj_kestrin_3& k, std::initializer_list<rt::PathPoint> to) {
    // Her own position is the first point because the path is run in room coordinates: without it
    // she would jump to the first target. Two targets give a path of three points.
    std::vector<rt::PathPoint> points{{k.x, k.y}};
    points.insert(points.end(), to.begin(), to.end());
    const int path = rt::engine().putPath(rt::Path{"path_kestrin_parting", points, false});
    k.path_start(path, kWalkSpeed, rt::PathEnd::Stop, true);
    k.image_index = 0;
    k.image_speed = 0.2;
}

// Her top box, her portrait following the page's expression.
void talk_setup() {
    global.msc = 0;
    global.typer = 34;
    global.facechoice = 1;
    global.facechange = 1;
}

// The opening pages depend on boss_defeat[1], the errand pages follow on both branches. The pages
// are a copy, so appending to them leaves the stored scene text as it was.
std::vector<std::string> first_talk() {
    std::vector<std::string> pages = scene_text(global.boss_defeat[1] == 1 ? "parting.upset" : "parting.glad");
    const std::vector<std::string>& rest = scene_text("parting.errand");
    pages.insert(pages.end(), rest.begin(), rest.end());
    return pages;
}

}  // namespace

void obj_rimeholtentrance::onCreate() {
    SceneSequencer::onCreate();
    typer = 34;
    // The alarm's index is also the route: genocide 1 arms alarm 1 for reproach(), other values
    // arm alarm 0 for farewell().
    if (global.flag[27] == 0) alarm[global.genocide == 1 ? 1 : 0] = 1;
}

void obj_rimeholtentrance::onVisitStart() {
    if (global.flag[27] != 1) return;
    removeAll({"obj_kestrin_3"});
    destroy();
}

// Her arrival wakes only her own route's sequence, and only when it waits
// for her: the killing route's goodbye ends on its own timer.
void obj_rimeholtentrance::onUserEvent(int n) {
    if (n != 1) return SceneSequencer::onUserEvent(n);
    const int k = global.genocide == 1 ? 1 : 0;
    // A running countdown is left alone. In farewell() acts 1 and 3 start no timer, so her arrival
    // sets 30; in reproach() the last walk begins with alarm 1 at 90, which stays.
    if (alarm[size_t(k)] <= 0) alarm[size_t(k)] = 30;
}

void obj_rimeholtentrance::say() {
    std::vector<std::string> pages = pages_of(msg);
    // When the pages can't be loaded neither the face nor the writer is created.
    if (!loadGlobals(pages)) return;
    const double vx = rt::view_xview(), vy = rt::view_yview();
    rt::engine().createByName("obj_face_kestrintalk", vx + 30, vy + 20);
    writer_create(vx, vy);
}

void obj_rimeholtentrance::runAct(int k) {
    if (k == 0) farewell();
    if (k == 1) reproach();
}

void obj_rimeholtentrance::farewell() {
    obj_kestrin_3* she = kestrin();
    switch (int(act)) {
        case 0:
            face_player(90);
            global.move = 0;
            talk_setup();
            setPageList(first_talk());
            say();
            next(1);
            break;
        case 1:
            global.move = 0;
            if (she) {
                she->set_direction(270);
                walk(*she, {{180, 180}, {250, 180}});
            }
            act = 2;  // her walk's end goes on
            break;
        case 2:
            global.move = 0;
            if (she) she->set_direction(180);
            face_player(0);
            talk_setup();
            setPages("parting.cold");
            say();
            next(3);
            break;
        case 3:
            global.move = 0;
            if (she) {
                she->sprite_index = rt::sprite_find("spr_kestrin_polishedparkour");
                she->image_index = 0;
                she->image_speed = 0.2;
            }
            act = 4;  // the vault's end goes on
            break;
        case 4:
            global.move = 1;
            global.flag[27] = 1;
            destroy();
            break;
        default: break;
    }
}

// Each next() here names alarm 1 as its third argument, since alarm 0 would take the following act
// into farewell().
void obj_rimeholtentrance::reproach() {
    obj_kestrin_3* she = kestrin();
    switch (int(act)) {
        case 0:
            face_player(90);
            global.move = 0;
            talk_setup();
            setPages("parting.reproach");
            say();
            next(1, 1, 1);
            break;
        case 1:
            if (she) {
                she->dir = 0;
                // She backs up the screen at 1 pixel a step until act 2 stops her 5 steps later,
                // about 5 pixels on.
                she->set_vspeed(-1);
                she->sprite_index = rt::sprite_find("spr_kestrin_scared");
            }
            next(2, 5, 1);
            break;
        case 2:
            if (she) she->set_vspeed(0);
            next(3, 30, 1);
            break;
        case 3:
            face_player(90);
            global.msc = 0;
            global.typer = 34;
            global.facechoice = 1;
            setPages("parting.leaving");
            say();
            next(4, 1, 1);
            break;
        case 4:
            global.facechange = 0;
            if (she) {
                walk(*she, {{640, she->y}});
                she->set_direction(0);
                she->dir = 1;
            }
            // The timer, not her arrival at x 640, frees the player: 90 steps at speed 3 cover
            // about 270 pixels.
            next(5, 90, 1);
            break;
        case 5:
            global.move = 1;
            global.flag[27] = 1;
            destroy();
            break;
        default: break;
    }
}

}  // namespace qm
