/*
 * Plays the guide's talk and his exit as a chain of acts on alarm 0, then hands control back and
 * saves. The last act polls instead of waiting a fixed time, because the guide's own object
 * decides when he is gone. Flag 22 marks the arrival as done; with it set, or on the killing
 * route, the visit's start clears the actors and the scene ends at once.
 */
#include "chapter2/circus_arrival.h"

#include "chapter2/circus_guides.h"
#include "core/globals.h"
#include "runtime/api.h"
#include "shell/saves.h"

namespace qm {

namespace {

// However he is placed, his walk into the tent ends within this many frames.
constexpr double kWalkLimit = 300;

obj_zavovo_4* guide() { return rt::instance_first<obj_zavovo_4>(); }

void pose_guide(const char* sprite) {
    if (obj_zavovo_4* g = guide()) g->sprite_index = rt::sprite_find(sprite);
}

}  // namespace

void obj_zavovo_tententrance::onCreate() {
    SceneSequencer::onCreate();
    box = BoxAt::Top;
    typer = 7;
}

void obj_zavovo_tententrance::fields(rt::Fields& f) {
    SceneSequencer::fields(f);
    f("waited", waited);
}

void obj_zavovo_tententrance::onVisitStart() {
    if (global.flag[22] == 0 && global.genocide != 1) {
        alarm[0] = 1;
        return;
    }
    global.flag[22] = 1;
    removeAll({"obj_zavovo_4", "obj_plotwall"});
    destroy();
}

void obj_zavovo_tententrance::runAct(int k) {
    if (k != 0) return;
    switch (int(act)) {
        case 0:
            global.move = 0;
            setPages("circus.arrival.surprise");
            say();
            next(1);
            break;
        case 1:
            pose_guide("spr_zavovo_front");
            next(2, 30);
            break;
        case 2:
            setPages("circus.arrival.secret");
            say();
            next(3);
            break;
        case 3:
            pose_guide("spr_zavovo_happy");
            next(4, 30);
            break;
        case 4:
            setPages("circus.arrival.inside");
            say();
            next(5);
            break;
        case 5:
            if (obj_zavovo_4* g = guide()) g->set_vspeed(-3);
            next(6);
            break;
        default:
            // He is gone once he walks into the tent's door or out of the room.
            if (guide() && waited < kWalkLimit) {
                // Arms the alarm without calling next(), so act stays the same and this check runs
                // again a frame later. After 300 such frames the scene finishes even if he is
                // still there.
                waited += 1;
                alarm[0] = 1;
                return;
            }
            finish();
            break;
    }
}

void obj_zavovo_tententrance::finish() {
    // Needed when the wait ran out with the guide still in the room.
    removeAll({"obj_zavovo_4"});
    global.move = 1;
    global.cutscene = 0;
    // Set before scr_save(), so the arrival already counts as done at the moment of saving.
    global.flag[22] = 1;
    scr_save();
    removeAll({"obj_plotwall"});
    destroy();
}

}  // namespace qm
