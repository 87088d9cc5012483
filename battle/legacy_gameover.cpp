/*
 * Holds two ways to end play and a fading dust grain, as three objects that share no state. The
 * first leaves the room or loads the save on its first step; the second opens a text by alarm and
 * ends the game when no writer is left.
 */
#include "battle/legacy_gameover.h"

#include "battle/depths.h"
#include "battle/dust.h"
#include "battle/gameover.h"
#include "battle/named.h"
#include "core/globals.h"
#include "core/writer_link.h"
#include "runtime/api.h"
#include "runtime/engine.h"
#include "shell/legacy_gamestart.h"
#include "shell/saves.h"

namespace qm {

void obj_gameover::onCreate() {
    visible = false;
    rt::instance_create<obj_gameoverbg>(legacy_global.myxb, legacy_global.myyb);
}

void obj_gameover::onStep() {
    if (done_) return;
    done_ = true;
    // Cleared while this room is still the current one, because the branches below leave it.
    if (rt::RoomDef* here = rt::engine().roomDef(rt::room())) here->persistent = false;
    global.nextpos = "Null";
    if (unpersist == 1) rt::room_goto(int(global.currentroom));
    else scr_load();
}

void obj_gameender::onCreate() {
    visible = false;
    alarm[0] = 30;
}

void obj_gameender::onAlarm(int n) {
    if (n != 0) return;
    global.msc = 0;
    global.typer = 5;
    global.msg[0] = "* Is that all you've got?/%";
    global.msg[1] = "%%%";
    if (rt::GameObject* w = writer_create(30, 110))
        for (WriterLink* link : writer_links())
            if (dynamic_cast<rt::GameObject*>(link) == w) link->setBox(0);
    said = 1;
}

void obj_gameender::onStep() {
    // Before the alarm there may be no writer either; without `said` the game could end before the
    // taunt is shown.
    if (said == 1 && !writer_exists()) rt::game_end();
}

void obj_vapor::onCreate() {
    depth = depth::dust - 1;
    sprite_index = spr("spr_pixwht");
    image_speed = 0;
    image_xscale = image_yscale = 2;
    drift = double(rt::irandom(2)) - 1;
}

void obj_vapor::onStep() {
    // Tested only at full alpha, so before the first fade: a grain that starts over a cloud then
    // lives about 20 steps and rises about 40 px.
    if (!rt::place_meeting<obj_vaporizer>(*this, x, y) && image_alpha == 1) {
        destroy();
        return;
    }
    x += drift;
    y -= 2;
    image_alpha -= 0.05;
    if (image_alpha <= 0) destroy();
}

}  // namespace qm
