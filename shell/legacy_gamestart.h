// The older new game and its temporary load. The older game kept a few
// globals that the live state has no use for (its own name, max HP, attack
// and defence fields, its equipment as text and 1000-entry tables); they
// live here, beside the live globals, and only the older scripts touch them.
#pragma once

#include <array>
#include <string>

namespace qm {

struct LegacyGlobals {
    std::string name;
    double hpm = 0, atk = 0, def = 0;
    std::string weapon, armor;
    std::array<std::string, 1000> msg;
    std::array<double, 1000> areapop{};
    double myxb = 0, myyb = 0;  // where the soul fell, for the earlier game over
    std::array<std::string, 6> choices;  // the ACT options of the last older ACT list, "" past its end
};

extern LegacyGlobals legacy_global;

// The older new-game set-up: a frozen player with the walking sprites,
// LV 1, 20 HP, a Stick and a Bandage, and its tables cleared.
void SCR_GAMESTART_old();

// Loads the temporary copy "file09" (slot 9) and keeps the chosen slot.
void scr_tempload();

}  // namespace qm
