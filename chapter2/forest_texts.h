// The scene texts of the forest up to the lake (data/text/chapter2_forest.txt),
// with the number of pages each must have.
#pragma once

#include <span>

#include "dialogue/text_file.h"

namespace qm {

std::span<const TextNeed> chapter2_forest_texts();

}  // namespace qm
