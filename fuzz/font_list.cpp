// The font list.
#include "fuzz/support/fuzz_support.h"
#include "runtime/assets.h"

// Loads the input as a font list from a scratch file: each font accepted must have a number from 0
// up and a size of at least 1, and a refusal must give an error that begins with the path.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = fuzz::put("fonts.list", data, size);
    std::string error;
    rt::FontStore fonts;
    if (fonts.loadList(path, error)) {
        for (const auto& [number, f] : fonts.fonts()) fuzz::check(number >= 0 && f.size >= 1, "a font has a number and a size");
    } else {
        fuzz::check(error.rfind(path, 0) == 0, "an error names the file");
    }
    return 0;
}
