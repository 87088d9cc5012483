// The set-up of the older battles by number, before battles had keys.
#pragma once

namespace qm {

// Battle 0: the test monster "Testmon"; battle 1: "Bramkin" at 999 HP.
// Fills the older per-monster globals and sets global.battle.
void scr_prepare_fight_old(double n);
// As the old one for battle 0; battle 1 is only named, "Bramkin Teach",
// a key that only the older battle controller knows.
void scr_prepare_fight(double n);

}  // namespace qm
