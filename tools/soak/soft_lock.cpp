/*
 * Counts the frames in a row in which the player exists outside battle, is not free, and nothing
 * known explains it; any other frame sets the count back to 0.
 */
#include "tools/soak/soft_lock.h"

#include "core/globals.h"
#include "core/room_table.h"
#include "core/writer_link.h"
#include "overworld/player.h"
#include "runtime/api.h"
#include "scenes/scene_sequencer.h"
#include "shell/fades.h"

namespace soak {

namespace {

// Whatever may rightly hold the player for long must be listed here, or it is reported as a
// soft-lock.
bool somethingHolds() {
    return qm::writer_exists() || rt::instance_exists<qm::obj_fadein>() || rt::instance_exists<qm::obj_fadeout>() ||
           rt::instance_exists<qm::SceneSequencer>() || qm::global.cutscene != 0 || qm::global.battle != 0 ||
           rt::room() == qm::room_battle;
}

}  // namespace

bool SoftLockWatch::stuckAfterFrame() {
    const bool inPlay = rt::instance_exists<qm::obj_player>() && rt::room() != qm::room_battle;
    if (inPlay && !qm::player_free() && !somethingHolds())
        ++held_;
    else
        held_ = 0;
    return held_ >= kLimit;
}

}  // namespace soak
