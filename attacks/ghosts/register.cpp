/*
 * Ties the ghost battles to the engine at start-up: it registers the attack scripts by name, adds
 * the circles' paths and lists the object classes. The names are a contract with the progressors,
 * which build them from a prefix and a number; a name that doesn't match makes them run attack 1
 * instead.
 */
#include "attacks/ghosts/register.h"

#include "attacks/ghosts/bouncing.h"
#include "attacks/ghosts/farewell.h"
#include "attacks/ghosts/finale.h"
#include "attacks/ghosts/ghost_scripts.h"
#include "attacks/ghosts/hazards.h"
#include "attacks/ghosts/lesson.h"
#include "attacks/ghosts/lines.h"
#include "attacks/ghosts/loopers.h"
#include "attacks/ghosts/path_circles.h"
#include "attacks/ghosts/pictures.h"
#include "attacks/ghosts/progressors.h"
#include "attacks/ghosts/stars.h"
#include "attacks/ghosts/walls.h"
#include "attacks/ghosts/wandering_walls.h"
#include "battle/attack_registry.h"
#include "core/strings.h"
#include "runtime/engine.h"

namespace qm {

namespace {

using Hazard = void (*)(bool three);

// Attacks 2 to 9, in both battles.
constexpr Hazard kHazards[] = {hazard_lines,         hazard_stars,   hazard_path_circles,    hazard_closing_walls,
                               hazard_loopers,       hazard_bouncing_pair, hazard_wandering_walls, hazard_bouncing_rows};

}  // namespace

void register_ghost_attacks(rt::Engine& e) {
    attack_register("atk_rurazevudude_1", 0, atk_rurazevudude_1);
    attack_register("atk_zavovo_1", 0, atk_zavovo_1);
    // The table starts at attack 2, hence n - 2: 2 gives hazard_lines and 9 gives
    // hazard_bouncing_rows. The loop's bounds, the table's eight entries and the progressors'
    // random range of 2 to 9 have to change together.
    for (int n = 2; n <= 9; ++n) {
        Hazard h = kHazards[n - 2];
        // Captures h by value, since the lambda outlives this pass of the loop.
        attack_register("atk_rurazevudude_" + string_num(n), 0, [h] { h(false); });
        attack_register("atk_zavovo_" + string_num(n), 0, [h] { h(true); });
    }
    attack_register("atk_zavovo_10", 0, atk_zavovo_10);
    attack_register("atk_zavovo_11", 0, atk_zavovo_11);
    // The circles of attack 4 find their paths by name, so these have to be in place before that
    // attack runs.
    add_hazard_paths(e);

    // The shared bases with pure virtual methods, such as hazard_wall and hazard_looper, are left
    // out, as they cannot be instantiated.
    rt::Registry& r = e.registry;
    r.add<obj_rurazevudude_actingprogressor>();
    r.add<obj_zavovo_actingprogressor>();
    r.add<obj_zavovohelp_orangesoul>();
    r.add<obj_zavovofinale>();
    r.add<obj_ghostfader>();
    r.add<obj_battleruraze>();
    r.add<obj_battlevudude>();
    r.add<obj_battlesnotch>();
    r.add<obj_battlezavovo>();
    r.add<obj_hazardline_blue>();
    r.add<obj_hazardline_orange>();
    r.add<obj_hazardline_aqua>();
    r.add<obj_hazardstar>();
    r.add<obj_hazardstars_dispencer>();
    r.add<obj_hazardcircle_1>();
    r.add<obj_hazardcircle_2>();
    r.add<obj_hazardslide_1>();
    r.add<obj_hazardslide_2>();
    r.add<obj_hazardslides_shift>();
    r.add<obj_hazardslides_zavovo>();
    r.add<obj_hazardlooper_1>();
    r.add<obj_hazardlooper_2>();
    r.add<obj_hazardarea>();
    r.add<obj_hazard_bouncycircle_1>();
    r.add<obj_hazard_bouncycircle_2>();
    r.add<obj_hazard_bouncycircle_3>();
    r.add<obj_hazard_bouncycircle_4>();
    r.add<obj_hazard_bouncycircle_5>();
    r.add<obj_hazard_bouncycircle_6>();
}

}  // namespace qm
