/*
 * Enters attacks and object classes in their registries under the names and numbers the rest of
 * the game uses to reach them. Attacks go in by name, number and function, objects by type alone.
 * The functions and classes live in the included headers, so a new attack needs its line here as
 * well as its own code.
 */
#include "attacks/register.h"

#include "attacks/older_bramkin.h"
#include "attacks/older_mothwen.h"
#include "attacks/pictures.h"
#include "attacks/tutorial.h"
#include "battle/attack_registry.h"
#include "core/scripts.h"
#include "runtime/engine.h"

namespace qm {

void register_attacks(rt::Registry& r) {
    // The tutorial's enemy waits: its spear sequence runs the turns.
    attack_register("atk_kestrin_wait", 33, [] {});
    attack_register("atk_kestrin_spear", 34, atk_kestrin_spear);
    // This setup is entered twice: here as a script, by name only, and further down as an attack
    // numbered kScrBramkintutSetup, so both registries can find it.
    script_register("scr_bramkintut_setup", scr_bramkintut_setup);

    r.add<obj_bramkintut_ev>();
    r.add<obj_kestrinspears_dispencer>();
    r.add<obj_kestrin_spear>();
    r.add<obj_bramkintut_hud>();
    r.add<obj_sadmushroom>();
    r.add<obj_gary>();
    r.add<obj_cloudfather>();
    r.add<obj_clouddaughter>();
    r.add<obj_blindghost>();
    r.add<obj_laptopboy>();

    // The older lesson and Mothwen's attack, which no battle of the game reaches.
    attack_register("atk_mothwen_1", kAtkMothwen1, atk_mothwen_1);
    // These numbers come from the constants in the attacks' headers, which slots use in
    // atk1..atk3; changing one there changes it here too.
    attack_register("atk_bramkin_immediate", kAtkBramkinImmediate, atk_bramkin_immediate);
    attack_register("atk_bramkin_load", kAtkBramkinLoad, atk_bramkin_load);
    attack_register("atk_bramkin_getback", kAtkBramkinGetback, atk_bramkin_getback);
    attack_register("scr_bramkintut_setup", kScrBramkintutSetup, scr_bramkintut_setup);
    r.add<obj_mothwen>();
    r.add<obj_mothwen_bigfly>();
    r.add<obj_bigbam>();
    r.add<obj_mothwen_butterflies>();
    r.add<obj_bramkinbattle>();
    r.add<obj_radialfakegen>();
    r.add<obj_radialfakegenx>();
    r.add<obj_fakepellet>();
    r.add<obj_bramkin_bulletspawner>();
    r.add<obj_bramkin_pelletcircle>();
    r.add<obj_rotategen>();
    r.add<obj_easypellet>();
    r.add<obj_bramkinload_quick>();
    r.add<obj_bramkin_pellet>();
}

}  // namespace qm
