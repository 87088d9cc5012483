// The scene texts of chapter 1 (data/text/chapter1.txt), with the number of
// pages each must have.
#pragma once

#include <span>

#include "dialogue/text_file.h"

namespace qm {

std::span<const TextNeed> chapter1_texts();

}  // namespace qm
