// Registers every object type of the overworld with the engine.
#pragma once

namespace rt {
class Registry;
}

namespace qm {

void register_overworld_types(rt::Registry& r);

}  // namespace qm
