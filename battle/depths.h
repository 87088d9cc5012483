// Drawing depths of the battle room (higher is drawn first).
#pragma once

namespace qm::depth {

constexpr double background = 10000;
constexpr double picture = 100;     // the monsters' animated pictures
constexpr double slot = 99;         // a slot showing its hurt picture
constexpr double dust = 90;
constexpr double bubble = 50;       // under the writer that types into it
constexpr double buttons = 30;
constexpr double box = 20;
constexpr double controller = 5;    // menu lists and the status line
constexpr double bullet = 0;
constexpr double heart = -5;        // the menu heart
constexpr double soul = -10;
constexpr double attack = -20;      // attack bar, aim, slash
constexpr double damage = -30;      // the damage number
constexpr double entry = -100000;   // the "!" and the flashing entry

}  // namespace qm::depth
