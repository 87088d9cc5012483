/*
 * Enters the chapter's object types in the registry, one add call per type, with no conditions and
 * no state of its own.
 */
#include "chapter1/register.h"

#include "chapter1/bulb.h"
#include "chapter1/chapter_end.h"
#include "chapter1/companion.h"
#include "chapter1/conveyor.h"
#include "chapter1/first_meeting.h"
#include "chapter1/lasers.h"
#include "chapter1/levers.h"
#include "chapter1/minecart_fell.h"
#include "chapter1/minecart_ride.h"
#include "chapter1/minecart_riders.h"
#include "chapter1/minecart_scenery.h"
#include "chapter1/office.h"
#include "chapter1/pickups.h"
#include "chapter1/props.h"
#include "chapter1/scooter_scene.h"
#include "chapter1/varero.h"
#include "chapter1/varero_meeting.h"
#include "chapter1/way_talks.h"

namespace qm {

// A new type needs its header included above and its own line here, as add takes the class itself.
void register_chapter1_types(rt::Registry& r) {
    r.add<obj_kestrin_1>();
    r.add<obj_kestrintrigger>();
    r.add<CompanionActor>();
    r.add<obj_kestrin_2>();
    r.add<obj_kestrin_3>();
    r.add<obj_kestrin_4>();
    r.add<obj_kestrin_7>();
    r.add<obj_kestrin_8>();
    r.add<obj_kestrin_9>();
    r.add<obj_kestrin_10>();
    r.add<obj_kestrinblock>();
    // The block and the scooter scene both steer obj_varero_1 through varero(), and skip his moves
    // when the room has none.
    r.add<obj_varero_1>();
    r.add<obj_vareroblock>();
    r.add<obj_vareroscooter>();
    r.add<obj_kestrinalmost>();
    r.add<obj_kestrinmines16>();
    r.add<obj_kestrinoffice>();
    r.add<obj_officepapers>();
    r.add<obj_varero_2>();
    r.add<obj_varero_officesilhouette>();
    r.add<obj_varero_fallen>();
    r.add<obj_fakedoor>();
    r.add<obj_minesend>();
    r.add<obj_lasers>();
    r.add<obj_red_groundswitch>();
    r.add<obj_lever>();
    r.add<obj_laserDoor>();
    r.add<obj_kestrinlasers>();
    r.add<obj_colorful_lever>();
    r.add<obj_blue_lever>();
    r.add<obj_lbulber>();
    r.add<obj_conveyor_belt>();
    r.add<obj_green_lever>();
    r.add<obj_blue_lever2>();
    r.add<obj_kestrinmines12>();
    r.add<obj_minecartride_start>();
    r.add<obj_minecartride>();
    r.add<obj_dbox_drawer_mines8>();
    r.add<obj_minecart_env>();
    r.add<obj_minecart_front>();
    r.add<obj_kestrin_5>();
    r.add<obj_kestrin_6>();
    r.add<obj_cody_static>();
    r.add<obj_scartinacart>();
    r.add<obj_jumpingscart>();
    r.add<obj_minecart_fell>();
    r.add<obj_oldtorch>();
    r.add<obj_orangejuice_shop>();
    // AnimatedProp itself can't be listed: its picture() and animation() are pure virtual, so only
    // the props that define both are added.
    r.add<obj_firedog>();
    r.add<obj_pipdog>();
    r.add<obj_sleepdog>();
    r.add<obj_littleguy>();
    r.add<obj_exotic>();
    r.add<obj_spaghett>();
    // Each pickup names its picture type as a string: obj_exoticbutters clears obj_exotic,
    // obj_spaghetti clears obj_spaghett. Renaming a picture type means changing pictureType() as
    // well, or the picture stays behind once the item is taken.
    r.add<obj_exoticbutters>();
    r.add<obj_spaghetti>();
    r.add<obj_ticketmachine>();
}

}  // namespace qm
