#include "chapter2/register.h"

// Each family's header is included here, and each type added once below,
// in the family's own group.

namespace qm {

void register_chapter2_types(rt::Registry& r) {
    (void)r;

    // From the parting at the forest's edge to the lake-bridge ambush.

    // The circus arrival, the second bully scene, the boats and the fisher.

    // The puzzles: the hint ghost, the ice blocks, the light beams, the faces.

    // The circus stage, the end of the chapter, the interludes and the credits.
}

}  // namespace qm
