// Seally's attack scripts and her balls.
#pragma once

namespace rt {
class Registry;
}

namespace qm {

void register_seally_attacks(rt::Registry& r);

}  // namespace qm
