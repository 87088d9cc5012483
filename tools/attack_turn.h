// One monsters' turn of a chosen attack script in a fresh battle, for the
// tools that look at attacks one at a time (the heaviest-frame benchmark,
// the mid-turn screenshots). The engine must be set up already.
#pragma once

#include <string>

#include "battle/attack_registry.h"
#include "battle/battle_table.h"
#include "battle/controller.h"
#include "battle/monster_slot.h"
#include "core/globals.h"
#include "core/room_table.h"
#include "runtime/engine.h"
#include "shell/gamestart.h"

namespace qm {

// Enters the battle `key` with HP to spare and starts a turn running
// `script`: the frame the script ran in is frame 0. False without a battle.
inline bool start_attack_turn(rt::Engine& e, const std::string& key, const std::string& script) {
    constexpr double kProbe = 992;
    SCR_GAMESTART();
    global.battlename = key;
    global.area = battle_row(0, key) ? 0 : 1;  // the mines' battles, else the forest's
    global.nextroom = room_mines1;
    global.hp = 1e9;
    e.start(room_battle);
    attack_register("atk_tool_probe", kProbe, [script] { attack_run(script); });
    obj_monster* m = monster_slot(1);
    obj_battlecontroller* c = the_controller();
    if (!m || !c) return false;
    const std::string name = m->name;
    m->name = "probe";  // takes the slot's attack choice instead of a boss's rule
    m->atk1 = m->atk2 = m->atk3 = kProbe;
    c->turnStart();
    m->name = name;
    return true;
}

// The turn still runs.
inline bool attack_turn_runs() { return the_controller() && the_controller()->stage == 8; }

}  // namespace qm
