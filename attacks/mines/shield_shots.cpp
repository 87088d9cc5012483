/*
 * Settles a shot's meeting with the soul; an unblocked shot is used up even when it costs no HP.
 */
#include "attacks/mines/shield_shots.h"

#include "battle/soul.h"

namespace qm {

void shield_shot_meets(rt::GameObject& shot, obj_heartmove& soul, bool blocked, bool bell) {
    if (blocked) {
        if (bell) {
            shield_blocked(soul);
        } else {
            soul.get_missile = 1;
        }
    } else if (soul.damaged == 0 && shot.image_alpha == 1) {
        HeartHit(soul, 4);
    }
    shot.destroy();
}

}  // namespace qm
