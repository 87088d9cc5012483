#include "chapter2/puzzle_texts.h"

namespace qm {

namespace {

const TextNeed kTexts[] = {
    // the ghost guide's hints, one a puzzle room
    {"hint.ice", 3},
    {"hint.mirrors", 2},
    {"hint.lasers", 4},
    {"hint.beam", 2},
    // room_forest6: the face puzzle's talks and the offer to skip it
    {"face.praise", 2},
    {"face.encourage", 3},
    {"face.skip", 4},
    {"face.skip_yes", 1},
    {"face.skip_no", 2},
};

}  // namespace

std::span<const TextNeed> chapter2_puzzle_texts() { return kTexts; }

}  // namespace qm
