/*
 * Alarm 0 drives the drops: each firing calls the subclass's drop() and rearms until act reaches
 * actm.
 */
#include "attacks/mines/dropper.h"

#include "attacks/turn.h"

namespace qm {

void CountedDropper::startDrops(int first) {
    visible = false;
    alarm[0] = first;
}

void CountedDropper::onStep() { leave_with_turn(*this); }

void CountedDropper::onAlarm(int n) {
    if (n != 0 || act >= actm) return;
    drop();
    act += 1;
    if (act < actm) alarm[0] = 20;
}

}  // namespace qm
