/*
 * Hands the battle's attack registry the four Zivad scripts and the engine's registry the object
 * classes that go with them. It must run before an attack is looked up by name.
 */
#include "attacks/zivad/register.h"

#include "attacks/zivad/platforms.h"
#include "attacks/zivad/railway.h"
#include "attacks/zivad/spike_walls.h"
#include "attacks/zivad/spikes.h"
#include "battle/attack_registry.h"
#include "runtime/engine.h"

namespace qm {

void register_zivad_attacks(rt::Registry& r) {
    // Number 0 leaves these scripts without a number, so attack_run finds them but
    // attack_run_number does not.
    attack_register("atk_zivad_1", 0, atk_zivad_1);
    attack_register("atk_zivad_2", 0, atk_zivad_2);
    attack_register("atk_zivad_3", 0, atk_zivad_3);
    attack_register("atk_zivad_4", 0, atk_zivad_4);

    r.add<obj_zivad_spike_dispencer>();
    r.add<obj_zivad_spike>();
    r.add<obj_zivad_spikeplatform>();
    r.add<obj_zivad_spikewalls>();
    r.add<obj_zivad_spikeplatform_2>();
    r.add<obj_zivad_spikewalls_2>();
    r.add<obj_zivad_spikeceil>();
    r.add<obj_zivad_gravityplatform>();
    r.add<obj_zivad_borderplatform>();
    r.add<obj_borders_window>();
    r.add<obj_railway_battlebg>();
}

}  // namespace qm
