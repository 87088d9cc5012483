// The SDL window: a resizable 640 x 480 window (or full screen) showing the
// rendered frame scaled by a whole number and letterboxed, its own 30 fps
// pacing, and SDL events fed into rt::Input.
//
// Input mapping
//   Keys to the game's virtual key codes: Backspace 8, Tab 9, Enter 13 (both),
//   Shift 16 and Ctrl 17 (either side), Alt 18, Escape 27, Space 32,
//   PageUp 33, PageDown 34, End 35, Home 36, arrows 37-40, Insert 45,
//   Delete 46, digits 48-57, letters 65-90, keypad digits 96-105, F1-F12
//   112-123. Key repeats are ignored; losing focus releases every key.
//   Pad 0: the first SDL game controller (A, B, X, Y, Back, Start, d-pad,
//   left stick as axes 0 and 1, -1..1).
//   Fingers: into the 640 x 480 screen space, letterbox accounted for.
//   Closing the window asks the game to quit.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "runtime/assets.h"
#include "runtime/input.h"

namespace rt {
class Engine;
class Renderer;
struct Window;
}  // namespace rt

namespace rt::sdl {

// Whether SDL can open a visible window here; `why` gets the reason when not
// (without a "no display" prefix), for a message that suggests --headless. SDL's offscreen and
// dummy drivers count only when SDL_VIDEODRIVER names them.
bool sdl_display_available(std::string* why = nullptr);

// The SDL key code to the game's virtual key code, -1 for keys the game has no code for.
int vk_from_sdl_key(int32_t sdlKeycode);

// Where the 640 x 480 picture sits in an output of ow x oh pixels: the largest
// whole-number scale that fits (a fraction only when even x1 does not fit),
// centred.
struct Letterbox {
    int x = 0, y = 0, w = 640, h = 480;
    double scale = 1;
};
Letterbox letterbox(int ow, int oh, int gw = 640, int gh = 480);

class SdlWindow {
public:
    SdlWindow();
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Opens the window with the engine's window settings (size, caption,
    // full screen); false with `error` when SDL cannot or there is no display.
    bool open(const rt::Window& settings, std::string& error);
    // Applies the settings when `changed` is set, then clears it.
    void apply(rt::Window& settings);
    // Feeds every pending event into `input`; false once the window was closed.
    bool pump(rt::Input& input);
    // Shows a rendered frame (any size; normally 640 x 480).
    void present(const rt::Image& frame);
    // Waits until the next frame is due at `fps` (not bound to vsync); a run
    // that falls far behind starts counting afresh instead of racing.
    void pace(double fps);
    bool closed() const { return closed_; }

private:
    void releaseAll(rt::Input& input);
    void toTouch(float nx, float ny, double& x, double& y) const;

    void* window_ = nullptr;    // SDL_Window*
    void* renderer_ = nullptr;  // SDL_Renderer*
    void* texture_ = nullptr;   // SDL_Texture*
    void* pad_ = nullptr;       // SDL_GameController*
    int32_t padId_ = -1;
    int texW_ = 0, texH_ = 0;
    bool closed_ = false;
    bool up_ = false;
    uint64_t next_ = 0;
    std::unordered_map<int, int> keyCount_;        // virtual key -> physical keys down
    std::unordered_map<int64_t, int> fingers_;     // SDL finger -> touch id
    int nextFinger_ = 1;
    bool touchScreen_ = false;  // the platform reports a touch screen
};

}  // namespace rt::sdl
