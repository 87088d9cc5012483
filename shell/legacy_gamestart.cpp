/*
 * Sets up the older new game across the live and the legacy globals, and loads the temporary slot.
 */
#include "shell/legacy_gamestart.h"

#include "core/globals.h"
#include "shell/player_sprites.h"
#include "shell/saves.h"

namespace qm {

LegacyGlobals legacy_global;

void SCR_GAMESTART_old() {
    set_player_sprites(PlayerSpriteSet::Normal);
    LegacyGlobals& old = legacy_global;
    old.name.clear();
    global.lv = 1;
    global.xp = 0;
    global.hp = 20;
    old.hpm = 20;
    old.atk = 2;
    old.def = 1;
    old.weapon = "Stick";
    old.armor = "Bandage";
    global.move = 0;
    old.msg.fill("%%%");
    old.areapop.fill(0);
    global.typer = 5;
    global.debug = 0;
}

// scr_load() takes no slot, so the choice travels through global.filechoice and is put back
// afterwards.
void scr_tempload() {
    const double slot = global.filechoice;
    global.filechoice = kTempSlot;
    scr_load();
    global.filechoice = slot;
}

}  // namespace qm
