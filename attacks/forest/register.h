// The forest monsters' attack scripts and their objects.
#pragma once

namespace rt {
class Registry;
}

namespace qm {

void register_forest_attacks(rt::Registry& r);

}  // namespace qm
