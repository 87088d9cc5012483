// Zivad's attacks and their objects.
#pragma once

namespace rt {
class Registry;
}

namespace qm {

void register_zivad_attacks(rt::Registry& r);

}  // namespace qm
