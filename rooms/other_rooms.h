// Creation code of the rooms outside the two chapters' order.
#pragma once

namespace rt {
class Engine;
}

namespace qm {

void register_other_rooms(rt::Engine& e);

}  // namespace qm
