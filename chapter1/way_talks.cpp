/*
 * Opens each talk through alarm 0 at the visit start; act then goes from 0 to 1, which keeps
 * runAct() from playing it again during the visit.
 */
#include "chapter1/way_talks.h"

#include "chapter1/companion.h"
#include "core/globals.h"
#include "overworld/player.h"
#include "runtime/api.h"

namespace qm {

namespace {

void face_up_player() {
    if (obj_player* p = rt::instance_first<obj_player>()) p->set_direction(90);
}

}  // namespace

void obj_kestrinalmost::onCreate() {
    SceneSequencer::onCreate();
    typer = 9.5;
    trigger = Trigger::Talk;
    box = BoxAt::Top;
    portraits = {"obj_face_kestrintalk"};
    setPages("way.almost");
}

void obj_kestrinalmost::onVisitStart() {
    // With the flag set, the talk doesn't start by itself and she is only turned to face up.
    if (global.flag[456] == 0)
        alarm[0] = 1;
    else
        rt::with<obj_kestrin_8>([](obj_kestrin_8& k) { k.set_direction(90); });
}

void obj_kestrinalmost::runAct(int k) {
    if (k != 0 || act != 0) return;
    global.facechoice = 1;
    say();
    rt::with<obj_kestrin_8>([](obj_kestrin_8& kestrin) { kestrin.set_direction(90); });
    // Done after say(), so the first telling has all three pages and later talks just the last
    // two.
    keepLastPages(2);
    act = 1;
}

void obj_kestrinmines16::onCreate() {
    SceneSequencer::onCreate();
    typer = 9.5;
    box = BoxAt::Top;
    portraits = {"obj_face_kestrintalk"};
    setPages("way.office");
}

void obj_kestrinmines16::onVisitStart() {
    face_up_player();
    alarm[0] = 1;
}

void obj_kestrinmines16::runAct(int k) {
    if (k != 0 || act != 0) return;
    face_up_player();
    global.facechoice = 1;
    say();
    act = 1;
}

}  // namespace qm
