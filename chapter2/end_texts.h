// The scene texts of the circus stage, the forest's end and the two
// interludes (data/text/chapter2_end.txt), with the number of pages each
// must have.
#pragma once

#include <span>

#include "dialogue/text_file.h"

namespace qm {

std::span<const TextNeed> chapter2_end_texts();

}  // namespace qm
