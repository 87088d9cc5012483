// The circus mini-games' object types.
#pragma once

namespace rt {
class Registry;
}

namespace qm {

void register_minigame_types(rt::Registry& r);

}  // namespace qm
