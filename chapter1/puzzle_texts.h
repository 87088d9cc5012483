// The scene texts of the mines' puzzles and the minecart ride
// (data/text/chapter1_puzzles.txt), with the number of pages each must have.
#pragma once

#include <span>

#include "dialogue/text_file.h"

namespace qm {

std::span<const TextNeed> chapter1_puzzle_texts();

}  // namespace qm
