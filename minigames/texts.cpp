/*
 * Lists each page name with its page count and hands the table out as a span.
 */
#include "minigames/texts.h"

namespace qm {

namespace {

const TextNeed kTexts[] = {
    // the first tent's games
    {"cups.start", 1},
    {"cups.choice", 3},
    {"cups.prize", 2},
    {"snail.intro", 5},
    {"snail.again", 2},
    {"snail.prize", 1},
    {"snail.rivalwon", 1},
    {"snail.lost", 1},
    {"snail.tie", 1},
    {"game.won", 1},
    {"game.lost", 1},
    {"guide.tryother", 1},
    {"guide.followme", 1},
    {"guide.nomatter", 1},
    {"guide.explore", 1},
    // the killing route's tables
    {"flip.gold", 1},
    // the arcade
    {"cabinet.ask", 2},
    {"slot.ask", 2},
    {"slot.poor", 1},
    {"slot.lost", 1},
    {"slot.won", 1},
};

}  // namespace

// The span points into a static array, so it stays valid; names here must match those asked for,
// such as "flip.gold" in TableFlip::onCreate.
std::span<const TextNeed> minigame_texts() { return kTexts; }

}  // namespace qm
