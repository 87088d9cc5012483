// The battle's object types, for the registry.
#pragma once

namespace rt {
class Registry;
}

namespace qm {

void register_battle_types(rt::Registry& r);

}  // namespace qm
