// The attack scripts of the two ghost battles, run by their progressors:
// "atk_rurazevudude_" + n in the circus battle, "atk_zavovo_" + n in the
// three ghosts' battle. Attacks 2 to 9 are the orange soul's hazards, the
// three ghosts' versions with 2 s of invincibility first.
#pragma once

namespace qm {

void atk_rurazevudude_1();  // the heat-meter lesson
void atk_zavovo_1();        // the meter alone, 9 s
void atk_zavovo_10();       // the finale
void atk_zavovo_11();       // the farewell

// Hazards; `three` picks the three ghosts' version.
void hazard_lines(bool three);          // 2
void hazard_stars(bool three);          // 3
void hazard_path_circles(bool three);   // 4
void hazard_closing_walls(bool three);  // 5
void hazard_loopers(bool three);        // 6
void hazard_bouncing_pair(bool three);  // 7
void hazard_wandering_walls(bool three);  // 8
void hazard_bouncing_rows(bool three);  // 9

}  // namespace qm
