/*
 * Samples the first image of a listed sprite into a string of digits, giving an empty string for
 * an invalid, unlisted or imageless sprite.
 */
#include "battle/legacy_vapor.h"

#include <string_view>

#include "runtime/api.h"

namespace qm {

namespace {

// A cell is one pixel of the battle pictures' scale.
constexpr int kCell = 2;

constexpr std::string_view kMapped[] = {
    "spr_bramkin_kneel",  "spr_dummy_old",      "spr_madhatter_hurt", "spr_yeastworm_hurt",
    "spr_sourlemon_hurt", "spr_gakinu_hurt",    "spr_ticklebug_hurt", "spr_tortule_hurt",
};

bool mapped(const std::string& name) {
    for (std::string_view m : kMapped)
        if (m == name) return true;
    return false;
}

}  // namespace

std::string scr_getvapordata(int sprite) {
    const rt::SpriteStore& store = rt::engine().sprites;
    if (!store.valid(sprite)) return "";
    const rt::Sprite& s = store.get(sprite);
    if (!mapped(s.name) || s.images.empty()) return "";
    const rt::Image& frame = s.images.front();
    std::string cells;
    cells.reserve(size_t(frame.w / kCell * (frame.h / kCell) + 1));
    // Only the top left pixel of each cell is tested, and a leftover odd row or column is dropped:
    // a 5 by 4 picture gives 2 by 2 cells, so four digits and the closing "2". Row ends are not
    // marked, so a reader must know the width.
    for (int cy = 0; cy + kCell <= frame.h; cy += kCell)
        for (int cx = 0; cx + kCell <= frame.w; cx += kCell) cells += frame.alpha(cx, cy) > 0 ? '1' : '0';
    cells += '2';
    return cells;
}

}  // namespace qm
