/*
 * Handles the turn-end event; the bullet that receives it is destroyed too.
 */
#include "battle/bullets.h"

#include "battle/border.h"
#include "runtime/api.h"

namespace qm {

void par_attack::onUserEvent(int n) {
    if (n != 15) return;
    if (obj_border* box = the_border()) box->goHome();
    rt::instance_destroy_all<par_attack>();
}

}  // namespace qm
