// The colour letters of the text mark-up ("\R" red ... "\D" dark grey),
// shared by the text box and draw_text_new.
#pragma once

#include <optional>

#include "runtime/types.h"

namespace qm {

// The colour of a mark's letter; nullopt for a letter that names none.
std::optional<rt::Color> markup_colour(char32_t letter);

}  // namespace qm
