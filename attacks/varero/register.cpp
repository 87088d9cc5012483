#include "attacks/varero/register.h"

#include "attacks/attack_setup.h"
#include "attacks/varero/big_pentagon.h"
#include "attacks/varero/four_hexagons.h"
#include "attacks/varero/hexagon_snake.h"
#include "attacks/varero/pentagons.h"
#include "attacks/varero/purple.h"
#include "battle/attack_registry.h"
#include "runtime/engine.h"

namespace qm {

void register_varero_attacks(rt::Registry& r) {
    attack_register("atk_varero_0", 10, atk_varero_0);
    attack_register("atk_varero_1", 0, atk_varero_1);
    attack_register("atk_varero_2", 0, atk_varero_2);
    attack_register("atk_varero_3", 0, atk_varero_3);
    attack_register("atk_varero_4", 0, atk_varero_4);
    attack_register("atk_varero_5", 0, atk_varero_5);
    // The pause before a spared ending; never run, as the only route that
    // could run it never lets him be spared.
    attack_register("atk_varero_end", 0, [] {
        set_box(240);
        turn_frames(15);
    });

    r.add<obj_vareros_purpliser>();
    r.add<obj_purplesoul_aura>();
    r.add<obj_varero_pentagon_1>();
    r.add<obj_varero_bigpentagon>();
    r.add<obj_varero_hexagon_2>();
    r.add<obj_fourhexs>();
    r.add<obj_varero_hexagon_3>();
}

}  // namespace qm
