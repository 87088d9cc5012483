/*
 * Hands the engine's registry the overworld's object types in a single call, from walls and the
 * player to doors, menus and the shop. It holds no state and creates no objects; it only names the
 * types.
 */
#include "overworld/register.h"

#include "overworld/ambient.h"
#include "overworld/camera.h"
#include "overworld/chest.h"
#include "overworld/darkness.h"
#include "overworld/ladders.h"
#include "overworld/legacy_pause_menu.h"
#include "overworld/menu.h"
#include "overworld/player.h"
#include "overworld/shop.h"
#include "overworld/solids.h"
#include "overworld/talk.h"
#include "overworld/traders.h"
#include "overworld/travel.h"
#include "runtime/engine.h"

namespace qm {

// A new overworld type needs its own line here, as nothing in this function finds types by itself.
// Keep a base ahead of what derives from it, as with par_player and obj_player.
void register_overworld_types(rt::Registry& r) {
    r.add<par_solid>();
    r.add<obj_wall>();
    r.add<obj_plotwall>();
    r.add<obj_sul>();
    r.add<obj_sur>();
    r.add<obj_sdl>();
    r.add<obj_sdr>();
    r.add<obj_ice>();
    r.add<obj_spiderweb>();
    r.add<par_player>();
    r.add<obj_player>();
    r.add<obj_door>();
    // The markers are the arrival points of room travel: a next position of "B" stands for
    // obj_markerB in the room being entered.
    r.add<obj_markerA>();
    r.add<obj_markerB>();
    r.add<obj_markerC>();
    r.add<obj_markerD>();
    r.add<obj_markerX>();
    r.add<obj_ladders>();
    r.add<obj_elevatordoor>();
    r.add<obj_ladder_stairs>();
    r.add<obj_player_ladderclimb>();
    r.add<obj_interactregular>();
    r.add<obj_interactnotsolid>();
    r.add<obj_intofight_interact>();
    r.add<obj_camera_custom>();
    r.add<obj_blindness>();
    r.add<obj_snow>();
    r.add<obj_goddess_kestrin>();
    r.add<obj_CMenu>();
    r.add<obj_chest>();
    r.add<obj_shopkeeper_body>();
    r.add<obj_shop_controller>();
    r.add<obj_buyboxes>();
    r.add<obj_sellitems>();
    r.add<obj_storagemenu>();
    r.add<obj_overworldcontroller>();
}

}  // namespace qm
