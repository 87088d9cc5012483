// The pages of the forest's puzzles (data/text/chapter2_puzzles.txt), with
// the number of pages each must have.
#pragma once

#include <span>

#include "dialogue/text_file.h"

namespace qm {

std::span<const TextNeed> chapter2_puzzle_texts();

}  // namespace qm
