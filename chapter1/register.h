// The types of chapter 1, the mines.
#pragma once

#include "runtime/engine.h"

namespace qm {

void register_chapter1_types(rt::Registry& r);

}  // namespace qm
