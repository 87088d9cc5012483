/*
 * Finds which side of an object a player stands on by moving the object's box a few px each way
 * and testing it for overlap, then compares the player's direction with the one that side needs.
 * The short overload looks the player up and hands over to the longer one, while the any-side test
 * runs its own loop over the same four sides. Nothing is kept between calls.
 */
#include "overworld/facing.h"

#include "overworld/player.h"
#include "runtime/api.h"

namespace qm {

namespace {

struct Side {
    FacingSide side;
    double dx, dy;   // where the object's box is moved
    double facing;   // the facing that passes
};

// Above: the object's box moved up overlaps a player standing on top of it.
Side sideOf(int i, double reach) {
    switch (i) {
        case 0: return {FacingSide::Above, 0, -reach, 270};
        case 1: return {FacingSide::Below, 0, reach, 90};
        case 2: return {FacingSide::Left, -reach, 0, 0};
        default: return {FacingSide::Right, reach, 0, 180};
    }
}

bool touches(const rt::GameObject& obj, const Side& s, const rt::GameObject& player) {
    return rt::instances_overlap_at(obj, obj.x + s.dx, obj.y + s.dy, player);
}

}  // namespace

FacingResult facing_test(const rt::GameObject& obj, const rt::GameObject& player, double reach, FacingSides sides,
                         bool overlapCase) {
    for (int i = 0; i < 4; ++i) {
        // Relies on sideOf giving above and below as 0 and 1.
        if (sides == FacingSides::AboveAndBelow && i >= 2) break;
        Side s = sideOf(i, reach);
        if (touches(obj, s, player)) return {s.side, player.direction() == s.facing};
    }
    // Reached only when no asked side touched; an overlapping player whom a moved box also touches
    // is judged by facing instead.
    if (overlapCase && rt::instances_overlap(obj, player)) return {FacingSide::Overlap, true};
    return {};
}

FacingResult facing_test(const rt::GameObject& obj, double reach, FacingSides sides, bool overlapCase) {
    obj_player* p = rt::instance_first<obj_player>();
    if (!p) return {};
    return facing_test(obj, *p, reach, sides, overlapCase);
}

bool facing_test_any_side(const rt::GameObject& obj, double reach) {
    bool pass = false;
    rt::with<par_player>([&](par_player& p) {
        for (int i = 0; i < 4; ++i) {
            Side s = sideOf(i, reach);
            // No early end: at a corner touching both above and left, facing 0 passes here, while
            // facing_test stops at above and refuses.
            if (touches(obj, s, p) && p.direction() == s.facing) pass = true;
        }
    });
    return pass;
}

}  // namespace qm
