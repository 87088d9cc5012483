// What the attacks of every family share about the monsters' turn: whether
// it still runs, the hits that ignore the soul's invincibility, and the
// battle music that some attacks hold.
#pragma once

#include "runtime/object.h"

namespace qm {

class obj_heartmove;

// The controller has left the monsters' turn (its stage is no longer 8).
bool turn_over();
// Removes `o` once the monsters' turn is over; true when it did.
bool leave_with_turn(rt::GameObject& o);
// A hit that does not ask whether the soul is invincible; it makes the soul
// invincible all the same.
void hit_regardless(obj_heartmove& soul, double damage);
// The battle theme of the ordinary battles, held and let go again.
void pause_battle_music();
void resume_battle_music();

}  // namespace qm
