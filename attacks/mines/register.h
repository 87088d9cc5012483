// The attacks of the mines' ordinary monsters and their objects.
#pragma once

namespace rt {
class Registry;
}

namespace qm {

void register_mines_attacks(rt::Registry& r);

}  // namespace qm
