/*
 * Opens the game window, turns SDL events into rt::Input calls, shows finished frames and holds
 * the frame rate. open() comes first; after that pump() delivers input, present() draws a frame
 * and pace() waits for the next one's time. present() and toTouch() share the letterbox()
 * calculation, so pointer positions match the picture as drawn. Handles are kept in members as
 * soon as they exist, which lets the destructor clean up after a partly failed open() too.
 */
#include "platform/sdl/sdl_window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "runtime/engine.h"
#include "runtime/render.h"

namespace rt::sdl {

namespace {

SDL_Window* win(void* p) { return static_cast<SDL_Window*>(p); }
SDL_Renderer* ren(void* p) { return static_cast<SDL_Renderer*>(p); }
SDL_Texture* tex(void* p) { return static_cast<SDL_Texture*>(p); }
SDL_GameController* padOf(void* p) { return static_cast<SDL_GameController*>(p); }

// One mask for starting and quitting, so that SDL's count for each subsystem balances.
constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER;

// `out` is set only when the result is true; buttons outside this list, such as the shoulder
// buttons, are ignored.
bool padButton(Uint8 b, rt::PadButton& out) {
    switch (b) {
    case SDL_CONTROLLER_BUTTON_A: out = rt::PadButton::A; return true;
    case SDL_CONTROLLER_BUTTON_B: out = rt::PadButton::B; return true;
    case SDL_CONTROLLER_BUTTON_X: out = rt::PadButton::X; return true;
    case SDL_CONTROLLER_BUTTON_Y: out = rt::PadButton::Y; return true;
    case SDL_CONTROLLER_BUTTON_BACK: out = rt::PadButton::Back; return true;
    case SDL_CONTROLLER_BUTTON_START: out = rt::PadButton::Start; return true;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: out = rt::PadButton::DpUp; return true;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: out = rt::PadButton::DpDown; return true;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: out = rt::PadButton::DpLeft; return true;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: out = rt::PadButton::DpRight; return true;
    default: return false;
    }
}

}  // namespace

namespace {

// Without X11 or Wayland SDL falls back to drivers that show nothing; they
// count as a display only when asked for by name (SDL_VIDEODRIVER).
bool invisibleDriver(std::string* why) {
    const char* d = SDL_GetCurrentVideoDriver();
    std::string name = d ? d : "";
    if (name != "offscreen" && name != "dummy" && name != "evdev") return false;
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    // SDL_VIDEODRIVER=dummy, for instance, makes the dummy driver count as a display. The name has
    // to match exactly.
    if (asked && name == asked) return false;
    if (why) *why = "SDL found only its " + name + " video driver; is DISPLAY or WAYLAND_DISPLAY set?";
    return true;
}

}  // namespace

// A probe that leaves SDL's video subsystem as it found it: it quits video only if it started it,
// so it can also be called while a window is open.
bool sdl_display_available(std::string* why) {
    bool wasUp = SDL_WasInit(SDL_INIT_VIDEO) != 0;
    if (!wasUp && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        if (why) *why = SDL_GetError();
        return false;
    }
    bool ok = !invisibleDriver(why) && SDL_GetNumVideoDisplays() > 0;
    // invisibleDriver() may have given a more exact reason already, which is kept.
    if (!ok && why && why->empty()) *why = "SDL sees no video display";
    if (!wasUp) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return ok;
}

// Maps SDL keys to Windows virtual-key codes, or -1 for keys without an entry. SDLK_c gives 2 +
// 'A' = 67. Left and right modifiers share one code, as do the Enter keys, which is why pump()
// counts presses per code.
int vk_from_sdl_key(int32_t k) {
    if (k >= SDLK_a && k <= SDLK_z) return int(k - SDLK_a) + 'A';
    if (k >= SDLK_0 && k <= SDLK_9) return int(k - SDLK_0) + '0';
    if (k >= SDLK_F1 && k <= SDLK_F12) return int(k - SDLK_F1) + 112;
    if (k >= SDLK_KP_1 && k <= SDLK_KP_9) return int(k - SDLK_KP_1) + 97;
    switch (k) {
    // SDL numbers keypad 0 after keypad 9, so it does not fit the range above.
    case SDLK_KP_0: return 96;
    case SDLK_BACKSPACE: return 8;
    case SDLK_TAB: return 9;
    case SDLK_RETURN:
    case SDLK_RETURN2:
    case SDLK_KP_ENTER: return 13;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return 16;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return 17;
    case SDLK_LALT:
    case SDLK_RALT: return 18;
    case SDLK_ESCAPE: return 27;
    case SDLK_SPACE: return 32;
    case SDLK_PAGEUP: return 33;
    case SDLK_PAGEDOWN: return 34;
    case SDLK_END: return 35;
    case SDLK_HOME: return 36;
    case SDLK_LEFT: return 37;
    case SDLK_UP: return 38;
    case SDLK_RIGHT: return 39;
    case SDLK_DOWN: return 40;
    case SDLK_INSERT: return 45;
    case SDLK_DELETE: return 46;
    default: return -1;
    }
}

// Fits a gw x gh picture into an ow x oh output, centred. For 640 x 480 in 1920 x 1080 the fit is
// 2.25, the scale 2, and the picture 1280 x 960 at (320, 60).
Letterbox letterbox(int ow, int oh, int gw, int gh) {
    Letterbox lb;
    if (ow <= 0 || oh <= 0 || gw <= 0 || gh <= 0) return lb;
    double fit = std::min(double(ow) / gw, double(oh) / gh);
    // Whole multiples keep all game pixels the same size. Below 1 the fraction stays, as rounding
    // down would give 0.
    lb.scale = fit >= 1 ? std::floor(fit) : fit;
    lb.w = std::max(1, int(std::lround(gw * lb.scale)));
    lb.h = std::max(1, int(std::lround(gh * lb.scale)));
    lb.x = (ow - lb.w) / 2;
    lb.y = (oh - lb.h) / 2;
    return lb;
}

SdlWindow::SdlWindow() = default;

SdlWindow::~SdlWindow() {
    // Reverse order of creation: the texture belongs to the renderer, the renderer to the window,
    // and the subsystems must outlast them all.
    if (pad_) SDL_GameControllerClose(padOf(pad_));
    if (texture_) SDL_DestroyTexture(tex(texture_));
    if (renderer_) SDL_DestroyRenderer(ren(renderer_));
    if (window_) SDL_DestroyWindow(win(window_));
    if (up_) SDL_QuitSubSystem(kSubsystems);
}

bool SdlWindow::open(const rt::Window& settings, std::string& error) {
    if (!up_) {
        if (SDL_InitSubSystem(kSubsystems) != 0) {
            error = std::string("cannot start SDL video: ") + SDL_GetError();
            return false;
        }
        up_ = true;
    }
    std::string reason;
    // SDL picks its driver during initialisation, so this cannot be tested earlier.
    if (invisibleDriver(&reason)) {
        error = "no display: " + reason;
        return false;
    }
    // Nearest-pixel scaling. SDL reads this hint when a texture is created, so it has to be set
    // before present() makes one.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    int w = settings.width > 0 ? settings.width : 640, h = settings.height > 0 ? settings.height : 480;
    // With high DPI allowed, the renderer's output can have more pixels than the window has units.
    // Drawing therefore uses the output size, and mouse positions are divided by the window size.
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    std::string caption = settings.caption.empty() ? "Quillmoor Green" : settings.caption;
    SDL_Window* wd = SDL_CreateWindow(caption.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!wd) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
    window_ = wd;
    SDL_SetWindowMinimumSize(wd, 320, 240);
    SDL_Renderer* r = SDL_CreateRenderer(wd, -1, SDL_RENDERER_ACCELERATED);
    // Software rendering is the fallback when no accelerated renderer can be made.
    if (!r) r = SDL_CreateRenderer(wd, -1, SDL_RENDERER_SOFTWARE);
    if (!r) {
        error = std::string("cannot create a renderer: ") + SDL_GetError();
        return false;
    }
    renderer_ = r;
    // Only direct devices are touch screens; a trackpad reports another type.
    for (int i = 0; i < SDL_GetNumTouchDevices(); ++i)
        touchScreen_ = touchScreen_ || SDL_GetTouchDeviceType(SDL_GetTouchDevice(i)) == SDL_TOUCH_DEVICE_DIRECT;
    for (int i = 0; i < SDL_NumJoysticks() && !pad_; ++i)
        if (SDL_IsGameController(i)) {
            pad_ = SDL_GameControllerOpen(i);
            // Later events name the pad by this instance id, not by the device index used to open
            // it.
            if (pad_) padId_ = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(padOf(pad_)));
        }
    return true;
}

// Carries out changed settings once and clears the flag. Without a window the flag stays set.
void SdlWindow::apply(rt::Window& s) {
    if (!s.changed || !window_) return;
    s.changed = false;
    SDL_Window* wd = win(window_);
    SDL_SetWindowTitle(wd, s.caption.empty() ? "Quillmoor Green" : s.caption.c_str());
    // The desktop fullscreen flag includes the bit of plain fullscreen, so all its bits are
    // compared instead of testing for nonzero.
    bool isFull = (SDL_GetWindowFlags(wd) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (s.fullscreen != isFull) SDL_SetWindowFullscreen(wd, s.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    if (!s.fullscreen && s.width > 0 && s.height > 0) {
        int cw, ch;
        SDL_GetWindowSize(wd, &cw, &ch);
        // A window that already has the right size is not moved back to the centre.
        if (cw != s.width || ch != s.height) {
            SDL_SetWindowSize(wd, s.width, s.height);
            SDL_SetWindowPosition(wd, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
        }
    }
}

// Sends one keyUp per held code, however many physical keys hold it. With the counts cleared, a
// release that arrives later finds 0 and is ignored by pump().
void SdlWindow::releaseAll(rt::Input& input) {
    for (auto& [key, n] : keyCount_)
        if (n > 0) input.keyUp(key);
    keyCount_.clear();
}

// Takes a position as fractions of the window and gives game coordinates. In a 1920 x 1080 output,
// nx 0.5 is pixel 960; less the bar of 320 and divided by scale 2 that is x = 320. Points on the
// black bars move to the nearest edge of the picture.
void SdlWindow::toTouch(float nx, float ny, double& x, double& y) const {
    int ow = 640, oh = 480;
    if (renderer_) SDL_GetRendererOutputSize(ren(renderer_), &ow, &oh);
    Letterbox lb = letterbox(ow, oh);
    x = std::clamp((nx * ow - lb.x) / lb.scale, 0.0, 639.0);
    y = std::clamp((ny * oh - lb.y) / lb.scale, 0.0, 479.0);
}

// Empties the event queue into `input`. The result is false once closing was asked for, and stays
// so because nothing here resets closed_.
bool SdlWindow::pump(rt::Input& input) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT: closed_ = true; break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) closed_ = true;
            // Without focus the window gets no key events, so keys held now could stay down.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) releaseAll(input);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Auto-repeat would raise the count without a matching release.
            if (e.key.repeat) break;
            int vk = vk_from_sdl_key(e.key.keysym.sym);
            if (vk < 0) break;
            // With both Shift keys held, code 16 has count 2. Letting one go leaves 1 and the key
            // stays down; keyUp follows at 0.
            int& n = keyCount_[vk];
            if (e.type == SDL_KEYDOWN) {
                if (n++ == 0) input.keyDown(vk);
            } else if (n > 0) {
                if (--n == 0) input.keyUp(vk);
            }
            break;
        }
        case SDL_CONTROLLERDEVICEADDED:
            if (!pad_) {
                // In this event `which` is a device index; in the removal event below it is an
                // instance id.
                pad_ = SDL_GameControllerOpen(e.cdevice.which);
                if (pad_) {
                    padId_ = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(padOf(pad_)));
                    input.padConnected(true);
                }
            }
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (pad_ && e.cdevice.which == padId_) {
                SDL_GameControllerClose(padOf(pad_));
                pad_ = nullptr;
                padId_ = -1;
                // Nothing more from this pad will pass the padId_ test, so its buttons and stick
                // are put to rest here, before it is reported as gone.
                for (int b = 0; b < int(rt::PadButton::Count); ++b) input.padButton(rt::PadButton(b), false);
                input.padAxis(0, 0);
                input.padAxis(1, 0);
                input.padConnected(false);
            }
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            rt::PadButton b;
            if (e.cbutton.which == padId_ && padButton(e.cbutton.button, b))
                input.padButton(b, e.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        }
        case SDL_CONTROLLERAXISMOTION:
            // Only the left stick is used. The raw value goes down to -32768, which the clamp
            // brings back to -1.
            if (e.caxis.which == padId_ && (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX || e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY))
                input.padAxis(e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX ? 0 : 1, std::clamp(e.caxis.value / 32767.0, -1.0, 1.0));
            break;
        case SDL_MOUSEMOTION: {
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;  // a finger's copy
            int ww = 640, wh = 480;
            SDL_GetWindowSize(win(window_), &ww, &wh);
            double x, y;
            // The event is in window units, so it is divided by the window size; toTouch() then
            // scales to output pixels.
            toTouch(float(e.motion.x) / float(std::max(ww, 1)), float(e.motion.y) / float(std::max(wh, 1)), x, y);
            input.mouseMove(x, y);
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;  // a mouse is no touch screen
            double x, y;
            toTouch(e.tfinger.x, e.tfinger.y, x, y);
            int64_t fid = int64_t(e.tfinger.fingerId);
            auto it = fingers_.find(fid);
            if (e.type == SDL_FINGERDOWN) {
                // SDL's finger ids can be any number, so each new touch gets the next small one. A
                // repeated down of a known finger keeps its number, while moves and lifts of
                // unknown fingers are dropped.
                if (it == fingers_.end()) it = fingers_.emplace(fid, nextFinger_++).first;
                input.touchDown(it->second, x, y);
            } else if (it != fingers_.end()) {
                if (e.type == SDL_FINGERMOTION) input.touchMove(it->second, x, y);
                else {
                    input.touchUp(it->second);
                    fingers_.erase(it);
                }
            }
            break;
        }
        default: break;
        }
    }
    // Repeated on every call, since open() may have found a pad or touch screen when it had no
    // Input to tell.
    if (pad_) input.padConnected(true);
    if (touchScreen_) input.reportTouchScreen();
    return !closed_;
}

void SdlWindow::present(const rt::Image& frame) {
    if (!renderer_ || frame.w <= 0 || frame.h <= 0) return;
    SDL_Renderer* r = ren(renderer_);
    // The texture is kept between frames and remade when the frame size changes. If creation
    // fails, texture_ is null and the next call tries again.
    if (!texture_ || texW_ != frame.w || texH_ != frame.h) {
        if (texture_) SDL_DestroyTexture(tex(texture_));
        texture_ = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, frame.w, frame.h);
        if (!texture_) {
            std::fprintf(stderr, "quillmoor: cannot create the frame texture: %s\n", SDL_GetError());
            return;
        }
        texW_ = frame.w;
        texH_ = frame.h;
    }
    // The pitch is in bytes, 4 per pixel; the frame must hold w * h pixels.
    SDL_UpdateTexture(tex(texture_), nullptr, frame.pixels.data(), frame.w * 4);
    int ow, oh;
    // Asked for each frame, so a resized window is followed at once.
    SDL_GetRendererOutputSize(r, &ow, &oh);
    Letterbox lb = letterbox(ow, oh);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    // Clears the whole output, which paints the bars around the picture.
    SDL_RenderClear(r);
    SDL_Rect dst{lb.x, lb.y, lb.w, lb.h};
    SDL_RenderCopy(r, tex(texture_), nullptr, &dst);
    SDL_RenderPresent(r);
}

// Waits until the next frame is due. The deadline moves on by one period from the last deadline
// rather than from now, so a frame that is a little late is made up by a shorter wait.
void SdlWindow::pace(double fps) {
    // Written this way round so that NaN falls back to 30 as well.
    if (!(fps > 0)) fps = 30;
    const Uint64 freq = SDL_GetPerformanceFrequency();
    const Uint64 period = Uint64(double(freq) / fps);
    Uint64 now = SDL_GetPerformanceCounter();
    // At 50 fps a period is 20 ms; more than 80 ms past the deadline, the schedule restarts from
    // now instead of rushing through the missed frames.
    if (next_ == 0 || now > next_ + 4 * period) next_ = now;  // first frame, or far behind
    next_ += period;
    for (;;) {
        now = SDL_GetPerformanceCounter();
        if (now >= next_) break;
        double ms = double(next_ - now) * 1000.0 / double(freq);
        // SDL_Delay() may oversleep, so it wakes about 1 ms early: 12.5 ms left sleeps 11. The
        // last 2 ms are spent polling the counter.
        SDL_Delay(ms > 2 ? Uint32(ms - 1) : 0);
    }
}

}  // namespace rt::sdl
