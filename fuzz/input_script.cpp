// The headless runner's input script, parsed and played into the input state.
#include <algorithm>

#include "fuzz/support/fuzz_support.h"
#include "platform/headless/input_script.h"

// Parses the input as a script and, if it is accepted, plays its events in list order into one
// input state, starting a new input frame after each. A refusal must name "fuzz.txt:" first.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto script = rt::headless::InputScript::parse(text, "fuzz.txt", error);
    if (!script) {
        fuzz::check(error.rfind("fuzz.txt:", 0) == 0, "an error names the file and line");
        return 0;
    }
    rt::Input in;
    for (const auto& ev : script->events()) {
        // The first event past frame 100000 ends the playback, not just that event.
        if (ev.frame > 100000) break;
        script->apply(ev.frame, in);
        in.beginFrame();
    }
    return 0;
}
