// The player's eight walking and running sprites (global.f, b, r, l and
// rf, rb, rr, rl), chosen by the clock every frame and copied by the player.
#pragma once

namespace qm {

enum class PlayerSpriteSet { Normal, KillingRoute, DarkMines };

void set_player_sprites(PlayerSpriteSet set);

}  // namespace qm
