/*
 * Looks up eight player sprites by name and stores them in globals. The names sit in one constant
 * table for each set, and a call overwrites all eight globals, so nothing of the previous set is
 * left behind.
 */
#include "shell/player_sprites.h"

#include "core/globals.h"
#include "runtime/api.h"

namespace qm {

namespace {

// The tables below fill these by position: four walking names, then four running names, both in
// the order front, back, right, left. A swapped pair would still compile and show the wrong
// direction.
struct Names {
    const char *f, *b, *r, *l, *rf, *rb, *rr, *rl;
};

// The killing route has its own sprites except facing up; the dark mines
// have one sprite a direction, walking and running alike.
constexpr Names kNormal{"spr_player_front",     "spr_player_back",      "spr_player_right",
                        "spr_player_left",      "spr_player_run_front", "spr_player_run_back",
                        "spr_player_run_right", "spr_player_run_left"};
constexpr Names kKilling{"spr_player_geno_front",     "spr_player_back",          "spr_player_geno_right",
                         "spr_player_geno_left",      "spr_player_geno_run_front", "spr_player_run_back",
                         "spr_player_geno_run_right", "spr_player_geno_run_left"};
constexpr Names kDark{"spr_player_dark_front", "spr_player_dark_back", "spr_player_dark_right",
                      "spr_player_dark_left",  "spr_player_dark_front", "spr_player_dark_back",
                      "spr_player_dark_right", "spr_player_dark_left"};

}  // namespace

void set_player_sprites(PlayerSpriteSet set) {
    // Any value other than the two special sets falls through to the normal names.
    const Names& n = set == PlayerSpriteSet::KillingRoute ? kKilling : set == PlayerSpriteSet::DarkMines ? kDark : kNormal;
    global.f = rt::sprite_find(n.f);
    global.b = rt::sprite_find(n.b);
    global.r = rt::sprite_find(n.r);
    global.l = rt::sprite_find(n.l);
    global.rf = rt::sprite_find(n.rf);
    global.rb = rt::sprite_find(n.rb);
    global.rr = rt::sprite_find(n.rr);
    global.rl = rt::sprite_find(n.rl);
}

}  // namespace qm
