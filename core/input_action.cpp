/*
 * Answers logical actions from two keys and a pad button. sources() turns an action code into its
 * three inputs, and both check functions accept any of them. Clearing takes two paths: the keys
 * are cleared in the runtime, while the pad button is marked in g_pads, which the checks consult
 * before they believe the pad.
 */
#include "core/input_action.h"

#include <array>
#include <optional>

#include "runtime/engine.h"

namespace qm {

using rt::PadButton;

namespace {

struct Sources {
    int key, letter;
    PadButton pad;
};

// Both codes of an action share a case, so 0 and 13 give the same inputs. The empty result is what
// makes the checks return false for other codes.
std::optional<Sources> sources(int code) {
    switch (code) {
        case 0: case 13: return Sources{rt::vk::enter, 'Z', PadButton::A};
        case 1: case 16: return Sources{rt::vk::shift, 'X', PadButton::B};
        case 2: case 17: return Sources{rt::vk::control, 'C', PadButton::X};
        case 3: case 38: return Sources{rt::vk::up, 'W', PadButton::DpUp};
        case 4: case 40: return Sources{rt::vk::down, 'S', PadButton::DpDown};
        case 5: case 37: return Sources{rt::vk::left, 'A', PadButton::DpLeft};
        case 6: case 39: return Sources{rt::vk::right, 'D', PadButton::DpRight};
        default: return std::nullopt;
    }
}

// Pad buttons cleared for the rest of a frame; the runtime clears keys only.
struct PadClears {
    const rt::Engine* engine = nullptr;
    long frame = -1;
    std::array<bool, size_t(PadButton::Count)> cleared{};
};
// The marks count only for the engine and frame stored with them, so they lapse by themselves when
// the frame number changes and need no reset call.
PadClears g_pads;

bool padCleared(PadButton b) {
    const rt::Engine& e = rt::engine();
    return g_pads.engine == &e && g_pads.frame == e.frame() && g_pads.cleared[size_t(b)];
}

void clearPad(PadButton b) {
    const rt::Engine& e = rt::engine();
    // The first clear in a new frame drops the old marks; later ones in that frame add to them, so
    // clearing A and then B leaves both cleared.
    if (g_pads.engine != &e || g_pads.frame != e.frame()) g_pads = {&e, e.frame(), {}};
    g_pads.cleared[size_t(b)] = true;
}

}  // namespace

// Pad A thus reaches the game twice, as 'Z' and as the button itself, which is why scr_clearenter
// has to clear both. PadButton::X gets no key here and is read through the check functions.
void bind_pad_buttons(rt::Input& in) {
    in.bindPadButton(PadButton::A, 'Z');
    in.bindPadButton(PadButton::B, 'X');
    in.bindPadButton(PadButton::DpUp, rt::vk::up);
    in.bindPadButton(PadButton::DpDown, rt::vk::down);
    in.bindPadButton(PadButton::DpLeft, rt::vk::left);
    in.bindPadButton(PadButton::DpRight, rt::vk::right);
}

bool keyboard_multicheck(int code) {
    auto s = sources(code);
    if (!s) return false;
    const rt::Input& in = rt::engine().input;
    return in.check(s->key) || in.check(s->letter) || (in.padCheck(s->pad) && !padCleared(s->pad));
}

bool keyboard_multicheck_pressed(int code) {
    auto s = sources(code);
    if (!s) return false;
    const rt::Input& in = rt::engine().input;
    return in.checkPressed(s->key) || in.checkPressed(s->letter) || (in.padPressed(s->pad) && !padCleared(s->pad));
}

void scr_clearenter() {
    rt::Input& in = rt::engine().input;
    in.clearKey(rt::vk::enter);
    in.clearKey('Z');
    // Without this mark the pad test in the check functions would still report the press after
    // both keys were cleared.
    clearPad(PadButton::A);
}

void scr_clearshifts() {
    rt::Input& in = rt::engine().input;
    in.clearKey(rt::vk::shift);
    in.clearKey('X');
    clearPad(PadButton::B);
}

}  // namespace qm
