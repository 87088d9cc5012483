// The ghost battles' progressors, attack scripts, hazards and pictures.
#pragma once

namespace rt {
class Engine;
}

namespace qm {

void register_ghost_attacks(rt::Engine& e);

}  // namespace qm
