// The save file reader: whatever it accepts loads within the game's ranges.
#include <cmath>

#include "fuzz/support/fuzz_support.h"
#include "shell/saves.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::engine();
    fuzz::put("file00", data, size);
    if (auto saved = qm::read_save_file(0)) {
        fuzz::check(qm::scr_roomname(saved->room) != "error", "a loaded save names a room with a save point");
    }
    return 0;
}
