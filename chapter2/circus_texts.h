// The scene texts of the circus, the boats and the fisher
// (data/text/chapter2_circus.txt), with the number of pages each must have.
#pragma once

#include <span>

#include "dialogue/text_file.h"

namespace qm {

std::span<const TextNeed> chapter2_circus_texts();

}  // namespace qm
