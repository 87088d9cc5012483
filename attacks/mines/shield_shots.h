// What the rockets and the bombs share: a shot that meets the soul is either
// turned away by the shield or costs 4 HP (only while fully opaque), and in
// either case it is gone.
#pragma once

#include "battle/bullets.h"

namespace qm {

class obj_heartmove;

// The soul meets `shot`: `blocked` by the shield (which flashes, ringing
// when `bell`), else hit.
void shield_shot_meets(rt::GameObject& shot, obj_heartmove& soul, bool blocked, bool bell);

}  // namespace qm
