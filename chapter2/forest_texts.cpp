#include "chapter2/forest_texts.h"

namespace qm {

namespace {

const TextNeed kTexts[] = {
    // Kestrin's parting at the forest's edge
    {"parting.glad", 3},
    {"parting.upset", 3},
    {"parting.errand", 8},
    {"parting.cold", 4},
    {"parting.reproach", 9},
    {"parting.leaving", 4},
    // the killing route's gags
    {"legs.first", 1},
    {"legs.after", 1},
    {"stand.first", 2},
    {"stand.pleading", 7},
    {"stand.scar", 1},
    {"popcorn.first", 3},
    {"popcorn.got", 2},
    // meeting the ghost guide
    {"guide.shout", 1},
    {"guide.laugh", 3},
    {"guide.confess", 6},
    {"guide.confess.harsh", 6},
    {"guide.serious", 1},
    {"guide.hurt", 6},
    {"guide.intro", 15},
    // the first bully scene
    {"bullies.overheard", 23},
    {"bullies.hope", 1},
    {"bullies.torment", 22},
    {"bullies.boat", 3},
    // after the lake's battle
    {"lake.squeak", 3},
    {"lake.unusual", 5},
    {"lake.cruel", 7},
};

}  // namespace

std::span<const TextNeed> chapter2_forest_texts() { return kTexts; }

}  // namespace qm
