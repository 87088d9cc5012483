// The types of chapter 2, the snowy forest and the circus.
#pragma once

#include "runtime/engine.h"

namespace qm {

void register_chapter2_types(rt::Registry& r);

}  // namespace qm
