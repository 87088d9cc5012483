#include "chapter1/puzzle_texts.h"

namespace qm {

namespace {

const TextNeed kTexts[] = {
    // room_mines12: Kestrin explains the conveyors
    {"conveyor.explain", 7},
};

}  // namespace

std::span<const TextNeed> chapter1_puzzle_texts() { return kTexts; }

}  // namespace qm
