/*
 * Reads flag[8] and then flag[7] on each visit to choose between removing the talk, keeping its
 * last page, or starting act 0 through a one-frame alarm.
 */
#include "chapter1/minecart_fell.h"

#include "core/globals.h"
#include "overworld/player.h"
#include "runtime/api.h"

namespace qm {

namespace {

void playerFacesUp() {
    if (obj_player* p = rt::instance_first<obj_player>()) p->set_direction(90);
}

}  // namespace

void obj_minecart_fell::onCreate() {
    SceneSequencer::onCreate();
    typer = 9.5;
    trigger = Trigger::Talk;
    portraits = {"obj_face_kestrintalk"};
    setPages("ride.fell");
}

void obj_minecart_fell::onVisitStart() {
    if (global.flag[8] != 0) {
        removeAll({"obj_kestrin_6"});
        destroy();
        return;
    }
    if (global.flag[7] == 2) {
        keepLastPages(1);  // the talk was heard on an earlier visit
        return;
    }
    playerFacesUp();
    alarm[0] = 1;
}

void obj_minecart_fell::runAct(int k) {
    if (k != 0 || act != 0) return;
    playerFacesUp();
    // From here on a later visit finds 2 and keeps the last page instead of starting the talk
    // again.
    global.flag[7] = 2;
    global.facechoice = 1;
    say();
    keepLastPages(1);
}

}  // namespace qm
