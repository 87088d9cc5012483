// The player's level and healing.
#pragma once

namespace qm {

// The experience needed for each level from 2 to 20.
constexpr double kLevelXp[19] = {10,   30,   70,   120,  200,   300,   500,   800,   1200, 1700,
                                 2500, 3500, 5000, 7000, 10000, 15000, 25000, 50000, 99999};

// Raises global.lv to the level global.xp has reached (20 caps xp at
// 99999), with +4 max HP, +4 max EN, +1 AT and +1 DF and full HP and EN for
// every level gained, and one level-up sound.
void scr_levelup();
// Adds `amount` to global.hp, at most to global.maxhp; returns the caller's
// `maxedout`: 1 when the healing went past the maximum, else 0.
double scr_recover(double amount);
// Heals through scr_recover and leaves the result in the inventory's
// scratch entry global.item[8]: the amount, or 9999 when it reached the maximum.
void scr_recoitem(double amount);

}  // namespace qm
