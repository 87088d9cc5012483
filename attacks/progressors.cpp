/*
 * Counts turns and builds each attack's name from the subclass's prefix and a number: turn 3 runs
 * prefix() + "3".
 */
#include "attacks/progressors.h"

#include "battle/attack_registry.h"
#include "core/strings.h"
#include "runtime/api.h"

namespace qm {

void ghost_progressor::onCreate() { visible = false; }

void ghost_progressor::onUserEvent(int n) {
    if (n != 1) return;
    turns += 1;
    double next = turns <= 9 ? turns : double(rt::irandom_range(2, 9));
    attack_run(prefix() + string_num(next));
}

}  // namespace qm
