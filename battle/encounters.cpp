/*
 * Starts a fixed battle when the player touches an invisible zone. The subclass supplies the
 * battle key and the flag index, and onStep hands the key to start_battle_with_warning.
 */
#include "battle/encounters.h"

#include <string>

#include "battle/entry.h"
#include "battle/named.h"
#include "core/globals.h"
#include "runtime/api.h"

namespace qm {

namespace {

// Accepts only whole numbers that can index global.flag, because flagId casts the field to int and
// onStep uses it unchecked.
bool flagNumber(double v) { return rt::whole(v) && v >= 0 && v < double(global.flag.size()); }

}  // namespace

void enc_zone::onCreate() {
    sprite_index = spr("spr_encounter");
    visible = false;
}

void enc_zone::fields(rt::Fields& f) { f("image_xscale", image_xscale)("image_yscale", image_yscale); }

void enc_zone::onStep() {
    const rt::TypeInfo* player = type_named("par_player");
    if (!player || !rt::instance_place_t(*this, x, y, *player)) return;
    int flag = flagId();
    if (global.move == 1 && global.flag[flag] == 0) {
        start_battle_with_warning(key());
        global.flag[flag] = 1;
    }
    destroy();
}

void enc_someone::fields(rt::Fields& f) {
    enc_zone::fields(f);
    f("monster", monster)("flag_id", flag_id, flagNumber);
}

}  // namespace qm
