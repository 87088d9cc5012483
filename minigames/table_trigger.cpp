/*
 * Tests Confirm together with the player's freedom and position, and starts the act sequence of an
 * idle machine or table.
 */
#include "minigames/table_trigger.h"

#include "core/input_action.h"
#include "overworld/facing.h"
#include "overworld/talk.h"

namespace qm {

namespace {
constexpr int kConfirm = 0;
}

bool confirmed_from_below(const rt::GameObject& obj) {
    if (!player_may_talk() || !keyboard_multicheck_pressed(kConfirm)) return false;
    FacingResult r = facing_test(obj, 3, FacingSides::AboveAndBelow, false);
    return r.side == FacingSide::Below && r.pass;
}

bool confirmed_facing(const rt::GameObject& obj) {
    return player_may_talk() && keyboard_multicheck_pressed(kConfirm) && facing_test(obj, 3).pass;
}

void AskedFromBelow::onStep() {
    // An alarm already running is not set again, so repeated presses cannot restart the wait.
    if (act == 0 && alarm[0] <= 0 && confirmed_from_below(*this)) alarm[0] = 1;
}

}  // namespace qm
