// Shared by the fuzz targets: a scratch folder of this process, where an
// input becomes the file a reader opens, and an engine whose save folder it is.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace rt {
class Engine;
}

namespace fuzz {

// The scratch folder, made on first use.
const std::string& scratch();
// Writes the input as scratch()/NAME and returns its path.
std::string put(const std::string& name, const uint8_t* data, size_t size);
// An engine with its save folder in scratch(), set as the running engine.
rt::Engine& engine();

// Stops the run when a reader broke a promise it makes.
void check(bool holds, const char* what);

}  // namespace fuzz
