#include "attacks/register.h"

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
}

}  // namespace qm
