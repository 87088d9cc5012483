/*
 * Runs the ambush on the lake bridge and what follows the battle. global.flag[15] carries the
 * progress between visits: 0 before the ambush, 1 from just before the battle, 2 when it is all
 * over. The visit's start reads it and builds the bridge, resumes after the battle or clears the
 * leftovers away. The alarms 0, 1 and 2 stand for the ambush, the sparing and the killing, and in
 * each `act` selects the step to run.
 */
#include "chapter2/lake_ambush.h"

#include "battle/entry.h"
#include "chapter2/guide.h"
#include "chapter2/lake_props.h"
#include "core/globals.h"
#include "core/room_table.h"
#include "overworld/player.h"
#include "overworld/sounds.h"
#include "runtime/api.h"
#include "runtime/engine.h"

namespace qm {

namespace {

constexpr int kPieces = 14;
constexpr double kBridgeLayer = 999000;  // the room's drawn bridge, which the pieces replace

obj_zavovo_1* guide() { return rt::instance_first<obj_zavovo_1>(); }

void face_player(double dir) {
    if (obj_player* p = rt::instance_first<obj_player>()) p->set_direction(dir);
}

void show_body() {
    rt::with<obj_seally_dead>([](obj_seally_dead& d) { d.visible = true; });
}

}  // namespace

void obj_seallybattle::onVisitStart() {
    // Done on each visit, whatever the progress: the drawn bridge would otherwise show under the
    // pieces, or remain after they were torn away.
    rt::engine().tileLayerDelete(kBridgeLayer);
    if (global.flag[15] == 0) {
        if (obj_zavovo_1* g = guide()) g->visible = false;
        buildBridge();
        removeAll({"obj_plotwall"});
    } else if (global.flag[15] == 1) {
        backFromBattle();
    } else {
        if (global.genocide == 1) show_body();
        // Without the bridge the lane through the water is the way across.
        removeAll({"obj_seally_ow", "obj_zavovo_1", "obj_getoutofwater", "obj_plotwall"});
        destroy();
    }
}

// Pieces stand 20 px apart from x 180 to 440, each with a pillar centred 10 px further right. The
// pillar remembers its piece by id, so that it can remove it when it peaks, and its index sets
// both its turn and whether the player falls.
void obj_seallybattle::buildBridge() {
    for (int i = 0; i < kPieces; ++i) {
        const double px = 180 + 20 * i;
        rt::GameObject* piece = nullptr;
        if (i == 0) piece = rt::instance_create<obj_lakebridge_left>(px, 120);
        else if (i == kPieces - 1) piece = rt::instance_create<obj_lakebridge_right>(px, 120);
        else piece = rt::instance_create<obj_lakebridge_middle>(px, 120);
        auto* pillar = rt::instance_create<obj_waterpillar>(px + 10, 181);
        pillar->bridgepart = piece->id;
        pillar->index = i;
    }
}

// The player comes back standing in the water, so its overlay is made first. Then the killing
// route, the killed and the spared endings part.
void obj_seallybattle::backFromBattle() {
    rt::instance_create<obj_playerwater>(0, 0);
    // No alarm is set on this route, so no scene plays and the player is not frozen. The walls
    // move out by the depth of his fall, and the flag stays 1 until obj_getoutofwater sets it to
    // 2.
    if (global.genocide == 1) {
        show_body();
        removeAll({"obj_zavovo_1"});
        move_lake_walls(kLakeFall);
        return;
    }
    guideWatches();
    global.move = 0;
    if (global.boss_defeat[2] == 1) {
        show_body();
        removeAll({"obj_seally_ow"});
        alarm[2] = 1;
    } else {
        rt::with<obj_seally_ow>([](obj_seally_ow& s) { s.visible = true; });
        alarm[1] = 1;
    }
}

// The guide may already be gone, so a missing one is skipped.
void obj_seallybattle::guideWatches() {
    obj_zavovo_1* g = guide();
    if (!g) return;
    g->dirs = 1;
    g->visible = true;
    g->set_direction(90);
    g->sprite_index = rt::sprite_find("spr_zavovo_back");
}

// Stepping onto the bridge, once: the trigger stops colliding.
void obj_seallybattle::onStep() {
    const obj_player* p = rt::instance_first<obj_player>();
    // The flag stays 0 until the battle starts, so it can't stop a second trigger during the
    // ambush; the missing sprite does that.
    if (global.flag[15] != 0 || sprite_index < 0 || !p || !rt::instances_overlap(*this, *p)) return;
    rt::audio_pause_all();
    play_sound("snd_noise");
    sprite_index = -1;
    alarm[0] = 1;
}

void obj_seallybattle::runAct(int k) {
    if (k == 0) ambush();
    if (k == 1) spared();
    if (k == 2) killed();
}

void obj_seallybattle::ambush() {
    switch (int(act)) {
        case 0:
            global.move = 0;
            next(1, 40);
            break;
        case 1:
            // One every 4 frames from the next frame on; the pillars' alarms
            // count down once more this frame, after this one's.
            rt::with<obj_waterpillar>([](obj_waterpillar& p) { p.alarm[0] = 2 + 4 * int(p.index); });
            // The last pillar, index 13, gets alarm 54 and lasts 17 frames, so all of them are
            // gone before the 90 are up.
            next(2, 90);
            break;
        case 2: {
            auto* startle = rt::instance_create<obj_falsewarning>(-20, -20);
            startle->alarm[0] = 30;
            next(3, 30);
            break;
        }
        case 3:
            // Set before the battle, so that the next visit goes to backFromBattle() instead of
            // building the bridge again.
            global.flag[15] = 1;
            // The battle brings him back where he fell, in the water.
            if (const rt::GameObject* p = entry_player()) {
                global.battlex = p->x;
                global.battley = p->y;
            }
            fight("丝涟");
            destroy();
            break;
        default: break;
    }
}

void obj_seallybattle::spared() {
    switch (int(act)) {
        case 0:
            guideWatches();
            global.move = 0;
            typer = 5;
            box = BoxAt::Top;
            face_player(90);
            setPages("lake.squeak");
            say();
            next(1, 1, 1);
            break;
        case 1:
            // The same pillar that raised her now takes her away: her figure is its `bridgepart`,
            // destroyed at full height. The 30 frames outlast the pillar's 17.
            her_pillar().bridgepart = seally_figure_id();
            next(2, 30, 1);
            break;
        case 2:
            if (obj_zavovo_1* g = guide()) g->set_direction(180);
            typer = 7;
            setPages("lake.unusual");
            say();
            next(3, 1, 1);
            break;
        case 3:
            global.flag[15] = 2;
            fadeToRoom(0.025, ROOM_WENKHOUSE);
            // No case matches 4, so the fade is not started again while it runs.
            act = 4;
            break;
        default: break;
    }
}

void obj_seallybattle::killed() {
    switch (int(act)) {
        case 0:
            if (obj_zavovo_1* g = guide()) g->set_direction(180);
            global.move = 0;
            typer = 7;
            box = BoxAt::Top;
            setPages("lake.cruel");
            say();
            next(1, 1, 2);
            break;
        case 1:
            // Must be set before the room changes: a later visit would otherwise replay the return
            // from battle.
            global.flag[15] = 2;
            fadeToRoom(0.025, ROOM_WENKHOUSE);
            act = 2;
            break;
        default: break;
    }
}

}  // namespace qm
