#include "chapter2/dock.h"

#include "core/globals.h"
#include "core/input_action.h"
#include "core/room_table.h"
#include "overworld/player.h"
#include "overworld/solids.h"
#include "overworld/talk.h"
#include "runtime/api.h"
#include "runtime/engine.h"
#include "shell/fades.h"

namespace qm {

namespace {

constexpr int kConfirm = 0;
constexpr double kLadderLayer = 890000;  // the ladders' picture up the bank

}  // namespace

void obj_zavovoboats::onCreate() {
    SceneSequencer::onCreate();
    box = BoxAt::Top;
    typer = 7;
}

void obj_zavovoboats::onVisitStart() {
    if (global.flag[25] == 1) {
        // The ride is taken: the ladders stay, the way on.
        removeAll({"obj_puzzlezavovo", "obj_boatride_start"});
        destroy();
        return;
    }
    // Gone means not seen either: a ladder drawn there would only lead nowhere.
    removeAll({"obj_ladders"});
    rt::engine().tileLayerDelete(kLadderLayer);
    if (global.genocide == 1) {
        removeAll({"obj_puzzlezavovo"});
        destroy();
        return;
    }
    alarm[0] = 3;
}

void obj_zavovoboats::runAct(int k) {
    if (k != 0) return;
    global.move = 0;
    msc = 0;
    setPages("circus.boats.invite");
    say();
    destroy();
}

void obj_boatride_start::onCreate() {
    sprite_index = rt::sprite_find("spr_area");
    visible = false;
}

void obj_boatride_start::fields(rt::Fields& f) { area_fields(f, *this); }

void obj_boatride_start::onStep() {
    if (!player_may_talk() || !keyboard_multicheck_pressed(kConfirm)) return;
    const obj_player* p = rt::instance_first<obj_player>();
    if (!p || p->direction() != 0 || !rt::instances_overlap_at(*this, x - 3, y, *p)) return;
    scr_roomfade(0.075, "out", room_forest14, 0);
}

}  // namespace qm
