/*
 * Gives the plain monster picture its drawing depth at creation.
 */
#include "battle/pictures.h"

#include "battle/depths.h"

namespace qm {

void obj_battlepicture::onCreate() { depth = depth::picture; }

}  // namespace qm
