// The attack scripts and the attack objects, for the attack registry, the
// script registry and the object registry.
#pragma once

namespace rt {
class Registry;
}

namespace qm {

void register_attacks(rt::Registry& r);

}  // namespace qm
