// The rooms this game's overworld sets up: the creation code of chapter 1's
// rooms and the rooms that only tests enter.
#pragma once

namespace rt {
class Engine;
}

namespace qm {

void register_overworld_rooms(rt::Engine& e);

}  // namespace qm
