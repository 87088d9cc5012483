#include "chapter2/end_texts.h"

namespace qm {

namespace {

const TextNeed kTexts[] = {
    // the bullies' show on the circus stage
    {"stage.arrive", 1},
    {"stage.notice", 6},
    {"stage.friend", 6},
    {"stage.talk", 9},
    {"stage.show", 21},
    {"stage.dark", 1},
    // back from the battle of the two bullies
    {"stage.speakup", 18},
    {"stage.thanks", 5},
    // the stage on the killing route
    {"stage.joke", 5},
    {"stage.stop", 4},
    {"stage.enough", 6},
    {"stage.what", 1},
    {"stage.cheer", 4},
    {"stage.back", 2},
    // the guide's farewell at the forest's end
    {"end.scream", 1},
    {"end.thrilled", 3},
    {"end.farewell", 17},
    // the unseen voice: praise, then one of two middles, then its claim
    {"end.voice.praise", 4},
    {"end.voice.died", 3},
    {"end.voice.neverdied", 3},
    {"end.voice.claim", 13},
    {"end.bramkin", 1},
    // the skeleton house
    {"house.meanwhile", 1},
    {"house.cape", 9},
    {"house.deal", 13},
    {"house.knock", 7},
    {"house.nervous", 5},
    {"house.kestrin", 26},
    {"house.kestrin.nice", 1},
    // Vuz's house
    {"ray.talk", 31},
    {"ray.lesson", 2},
};

}  // namespace

std::span<const TextNeed> chapter2_end_texts() { return kTexts; }

}  // namespace qm
