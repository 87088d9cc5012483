/*
 * Runs the guide's part in the tent, from welcome to leaving. act 0 opens the welcome, act 1 sends
 * him to his place, and act 2 waits for the games to run it. global.flag[23] is set as he leaves
 * and keeps later visits without him.
 */
#include "chapter2/first_tent.h"

#include "chapter2/circus_guides.h"
#include "core/globals.h"
#include "runtime/api.h"

namespace qm {

namespace {

obj_zavovo_5* guide() { return rt::instance_first<obj_zavovo_5>(); }

}  // namespace

void obj_zavovo_firsttent::onCreate() {
    SceneSequencer::onCreate();
    box = BoxAt::Top;
    typer = 7;
}

void obj_zavovo_firsttent::onVisitStart() {
    if (global.flag[23] == 0 && global.genocide != 1) {
        if (global.flag[462] == 0) {
            alarm[0] = 1;
            return;
        }
        // Back from the monkey's battle: he is already watching, no welcome.
        act = 2;
        if (obj_zavovo_5* g = guide()) g->standAtPlace();
        return;
    }
    removeAll({"obj_zavovo_5", "obj_interactregular"});
    destroy();
}

void obj_zavovo_firsttent::runAct(int k) {
    if (k != 0) return;
    if (act == 0) {
        setPages("circus.tent.welcome");
        say();
        next(1);
    } else if (act == 1) {
        if (obj_zavovo_5* g = guide()) g->walkToPlace();
        act = 2;  // the games' hand-off runs the next act
    } else {
        leaveTent();
    }
}

void obj_zavovo_firsttent::leaveTent() {
    global.flag[23] = 1;
    if (obj_zavovo_5* g = guide()) {
        // The path must end first, or it would go on moving him while the speed of -3 takes him
        // left.
        g->path_end();
        g->walking = 0;
        g->set_hspeed(-3);
    }
    removeAll({"obj_interactregular"});
    destroy();
}

}  // namespace qm
