/*
 * Makes this group of attacks known to the game in two steps: each script is entered under a name
 * and a number, then the object classes the scripts rely on are added to the registry passed in.
 * The first step does not use `r`.
 */
#include "attacks/forest/register.h"

#include "attacks/forest/blindghost.h"
#include "attacks/forest/clouds.h"
#include "attacks/forest/icecream.h"
#include "attacks/forest/laptop.h"
#include "attacks/forest/side_shots.h"
#include "attacks/forest/simon.h"
#include "attacks/forest/snowboy.h"
#include "attacks/forest/yeknom.h"
#include "battle/attack_registry.h"
#include "runtime/engine.h"

namespace qm {

void register_forest_attacks(rt::Registry& r) {
    attack_register("atk_icecream", 27, atk_icecream);
    attack_register("atk_snowboy", 28, atk_snowboy);
    attack_register("atk_blindghost", 29, atk_blindghost);
    attack_register("atk_yeknom", 30, atk_yeknom);
    attack_register("atk_simon", 31, atk_simon);
    attack_register("atk_laptop", 32, atk_laptop);
    attack_register("atk_clouds", 50, atk_clouds);

    // side_projectile is left out because its picture method is pure virtual, so only its two
    // concrete kinds can be created.
    r.add<obj_icecream_ices>();
    r.add<obj_icecream_icicle>();
    r.add<obj_snowflaker>();
    r.add<obj_snowflake>();
    r.add<obj_cloudfather_move>();
    r.add<obj_clouddaughter_move>();
    r.add<obj_cloud_bullet>();
    r.add<obj_blindghost_dispencer>();
    r.add<obj_blindghost_projectile>();
    r.add<obj_yeknom_dispencer>();
    r.add<obj_yeknom_projectile>();
    r.add<obj_simonsays_sequence>();
    r.add<obj_laptop_laserdispencer>();
    r.add<obj_dangerouslaser>();
}

}  // namespace qm
