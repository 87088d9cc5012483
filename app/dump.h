// The --dump file: the game's state at exit as one JSON object.
#pragma once

#include <string>

namespace rt {
class Engine;
}

namespace qm {

// `ended` is "frames", "quit" or "error". False when the file cannot be written.
bool write_dump(const rt::Engine& e, const std::string& path, const std::string& ended);

}  // namespace qm
