#include "battle/encounters.h"

#include <string>

#include "battle/entry.h"
#include "battle/named.h"
#include "core/globals.h"
#include "runtime/api.h"
#include "runtime/files.h"

namespace qm {

namespace {

bool parse_number(std::string_view value, double& out) {
    auto v = rt::parse_real(std::string(value));
    if (!v) return false;
    out = *v;
    return true;
}

}  // namespace

void enc_zone::onCreate() {
    sprite_index = spr("spr_encounter");
    visible = false;
}

bool enc_zone::setField(std::string_view key, std::string_view value) {
    if (key == "image_xscale") return parse_number(value, image_xscale);
    if (key == "image_yscale") return parse_number(value, image_yscale);
    return false;
}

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

bool enc_someone::setField(std::string_view key, std::string_view value) {
    if (key == "monster") {
        monster = std::string(value);
        return true;
    }
    if (key == "flag_id") {
        double v = 0;
        if (!parse_number(value, v) || v < 0 || v >= double(global.flag.size()) || v != double(long(v))) return false;
        flag_id = v;
        return true;
    }
    return enc_zone::setField(key, value);
}

}  // namespace qm
