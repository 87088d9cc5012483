// The touch layout file: every value read stays where the editor can reach.
#include <cmath>

#include "fuzz/support/fuzz_support.h"
#include "runtime/engine.h"
#include "runtime/files.h"
#include "shell/touch_layout.h"

// Reads the input as the touch layout's ini through the engine's save folder, then checks every
// scale, the opacity, the stick look and the positions against their ranges. An input with missing
// or odd values must still give a layout within them.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    rt::Engine& e = fuzz::engine();
    fuzz::put(qm::kTouchConfigFile, data, size);
    qm::TouchLayout t;
    t.read(rt::IniFile::open(e.files, qm::kTouchConfigFile));
    // A NaN fails these range checks too, since every comparison with it is false.
    fuzz::check(t.button_scale >= 1 && t.button_scale <= 3, "button scale 1 to 3");
    fuzz::check(t.analog_scale >= 1 && t.analog_scale <= 4, "stick scale 1 to 4");
    fuzz::check(t.controls_opacity >= 0.1 && t.controls_opacity <= 1, "opacity 0.1 to 1");
    fuzz::check(t.joystick_type == 0 || t.joystick_type == 1, "stick look 0 or 1");
    for (double v : {t.zx, t.zy, t.xx, t.xy, t.cx, t.cy, t.analog_posx, t.analog_posy})
        fuzz::check(std::isfinite(v) && std::fabs(v) < 1000, "controls stay near the screen");
    return 0;
}
