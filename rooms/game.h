// Installs the game into an engine: its object types, its rooms with their
// creation code, and the data files they read.
#pragma once

#include <string>

namespace rt {
class Engine;
}

namespace qm {

// `dataDir` holds rooms/, the manifests and the text tables. False with a
// message naming the file when a data file is missing or broken.
bool install_game(rt::Engine& e, const std::string& dataDir, std::string& error);

// The room a new run starts in.
constexpr int kStartRoom = 0;

}  // namespace qm
