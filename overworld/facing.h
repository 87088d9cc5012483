// The facing test: the player stands next to an object, faces it and
// presses Confirm. Talk objects, ladders, the storage box, the traders and
// the scenes all ask it.
//
// The sides are asked in the order above, below, left, right: the first
// side whose overlap holds decides, passing only when the player faces the
// object (270 from above, 90 from below, 0 from the left, 180 from the
// right); a diagonal facing never passes. The overlap case, where a user
// asks for it, passes in any facing.
#pragma once

#include "runtime/object.h"

namespace qm {

enum class FacingSide { None, Above, Below, Left, Right, Overlap };

struct FacingResult {
    FacingSide side = FacingSide::None;  // the side whose overlap held
    bool pass = false;
};

enum class FacingSides { All, AboveAndBelow };

// Tests `player` against `obj`'s collision box moved `reach` px to each side.
FacingResult facing_test(const rt::GameObject& obj, const rt::GameObject& player, double reach,
                         FacingSides sides = FacingSides::All, bool overlapCase = true);

// The same against the first obj_player; no pass when there is none.
FacingResult facing_test(const rt::GameObject& obj, double reach, FacingSides sides = FacingSides::All,
                         bool overlapCase = true);

// The vending machine's variant: every side is asked, and any side whose
// overlap and facing both hold passes (tested against every par_player).
bool facing_test_any_side(const rt::GameObject& obj, double reach);

}  // namespace qm
