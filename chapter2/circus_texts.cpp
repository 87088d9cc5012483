#include "chapter2/circus_texts.h"

namespace qm {

namespace {

const TextNeed kTexts[] = {
    // the arrival at the circus and the first tent
    {"circus.arrival.surprise", 5},
    {"circus.arrival.secret", 5},
    {"circus.arrival.inside", 2},
    {"circus.tent.welcome", 6},
    // the second bully scene, both routes
    {"circus.bullies2.story", 2},
    {"circus.bullies2.jokes", 23},
    {"circus.bullies2.despair", 5},
    {"circus.bullies2.thrownout", 22},
    // the dock and the boat ride: the guide, or the unseen voice
    {"circus.boats.invite", 2},
    {"circus.ride.here", 3},
    {"circus.ride.confession", 24},
    {"circus.ride.voice.praise", 10},
    {"circus.ride.voice.soon", 7},
    // the fisher's coin
    {"circus.fisher.story", 3},
    {"circus.fisher.story.killing", 1},
    {"circus.fisher.silver", 3},
    {"circus.fisher.gold", 3},
};

}  // namespace

std::span<const TextNeed> chapter2_circus_texts() { return kTexts; }

}  // namespace qm
