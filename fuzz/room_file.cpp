// The room file parser.
#include <string>

#include "fuzz/support/fuzz_support.h"
#include "runtime/room.h"

// Parses the input as a room straight from memory, with default options and no scratch file. An
// accepted room needs a name and a size of at least 1 x 1; a refusal must begin with "fuzz.room:".
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    rt::RoomParseOptions opt;
    rt::RoomDef def;
    std::string error;
    if (rt::parse_room(text, "fuzz.room", opt, def, error)) {
        fuzz::check(def.width >= 1 && def.height >= 1, "a room has a size");
        fuzz::check(!def.name.empty(), "a room has a name");
    } else {
        fuzz::check(error.rfind("fuzz.room:", 0) == 0, "an error names the file and line");
    }
    return 0;
}
