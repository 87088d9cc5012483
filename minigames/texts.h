// The names and page counts of the circus mini-games' pages
// (data/text/minigames.txt).
#pragma once

#include <span>

#include "dialogue/text_file.h"

namespace qm {

std::span<const TextNeed> minigame_texts();

}  // namespace qm
