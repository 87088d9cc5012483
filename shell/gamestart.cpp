#include "shell/gamestart.h"

#include "core/globals.h"
#include "runtime/api.h"
#include "shell/player_sprites.h"

namespace qm {

void SCR_GAMESTART() {
    rt::randomize();

    // What a new game does not set keeps its value.
    GameGlobals kept = global;
    global = GameGlobals{};
    global.itemname = kept.itemname;
    global.ch_itemname = kept.ch_itemname;
    global.itemnameb = kept.itemnameb;
    global.ch_item[8] = kept.ch_item[8];
    global.nextroomA = kept.nextroomA;
    global.nextroomB = kept.nextroomB;
    global.nextroomC = kept.nextroomC;
    global.nextroomD = kept.nextroomD;
    global.nextroomX = kept.nextroomX;
    global.prevroom = kept.prevroom;
    global.prevmusic = kept.prevmusic;
    global.nextdir = kept.nextdir;
    global.loaded = kept.loaded;

    global.flag.fill(0);
    global.flag[500] = 3;  // free juices left at the stand
    global.flag[502] = 1;  // water left at the snow stand
    global.menuchoice[0] = 1;
    global.menuchoice[1] = 1;
    global.msg.fill("%%%");
    for (auto& row : global.msg_choice) row.fill("%%%");
    global.nextroom = rt::room();
    set_player_sprites(PlayerSpriteSet::Normal);

    global.monstername.fill("Error");
    global.monsterhp.fill(50);
    global.monstermaxhp.fill(50);
}

}  // namespace qm
