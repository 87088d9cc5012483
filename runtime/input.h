// Keyboard, gamepad 0 and touch state of the current frame.
//
// Backends feed raw transitions (keyDown/keyUp, pad, touch) between frames;
// beginFrame() turns them into this frame's held/pressed/released sets:
//   held      the key is down now, a touch point lies inside a touch area
//             bound to the key, or a pad button bound to the key is down;
//   pressed   it went down since the last frame (a key pressed and released
//             between two frames counts as pressed, and released, that frame;
//             a touch area's key goes pressed on the frame its first touch
//             enters, and a tap that began and ended between frames presses
//             and releases it; a bound pad button likewise);
//   released  it went up since the last frame.
// clearKey() hides held/pressed/released of one key for the rest of the frame,
// as the game does after it acts on a press; the next frame sees the key as
// it is (a key still down is held, not pressed again).
// Key codes outside 0..kKeys-1 are ignored and never held.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace rt {

// Virtual-key codes as the game names them.
namespace vk {
constexpr int backspace = 8, enter = 13, shift = 16, control = 17, escape = 27, space = 32;
constexpr int pageup = 33, pagedown = 34, end = 35, home = 36;
constexpr int left = 37, up = 38, right = 39, down = 40;
constexpr int insert = 45, del = 46;
constexpr int f1 = 112, f4 = 115;
constexpr int key(char c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; }
}  // namespace vk

// Key names of the input script and the command line; -1 when unknown.
int key_from_name(std::string_view name);

enum class PadButton : uint8_t { A, B, X, Y, Back, Start, DpUp, DpDown, DpLeft, DpRight, Count };
bool pad_button_from_name(std::string_view name, PadButton& out);

struct TouchPoint {
    int id = 0;
    double x = 0, y = 0;  // 640 x 480 screen space
};

struct TouchArea {
    int id = 0;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // screen space, inclusive
    int key = 0;                            // key held while a touch lies inside
};

class Input {
public:
    static constexpr int kKeys = 256;

    // Raw transitions, applied at the next beginFrame().
    void keyDown(int key);
    void keyUp(int key);
    void padButton(PadButton b, bool down);
    void padAxis(int axis, double value);  // 0 left x, 1 left y
    void padConnected(bool connected);
    void touchDown(int id, double x, double y);  // a point already down moves
    void touchMove(int id, double x, double y);
    void touchUp(int id);
    // The mouse pointer over the window, in its 640 x 480 game picture.
    void mouseMove(double x, double y) {
        mouseX_ = x;
        mouseY_ = y;
    }
    double mouseX() const { return mouseX_; }
    double mouseY() const { return mouseY_; }

    void beginFrame();

    bool check(int key) const;          // held
    bool checkPressed(int key) const;   // went down this frame
    bool checkReleased(int key) const;  // went up this frame
    bool anyKey() const;                // any key held (and not cleared)
    void clearKey(int key);             // neither held nor pressed for the rest of the frame

    bool padCheck(PadButton b) const;
    bool padPressed(PadButton b) const;
    bool padReleased(PadButton b) const;
    double padAxisValue(int axis) const;
    bool padIsConnected() const { return padConnected_; }

    // Whether this machine is known to have a touch screen: the platform
    // reports one, or a touch has begun since the program started.
    void reportTouchScreen() { touchScreen_ = true; }
    bool touchScreen() const { return touchScreen_; }

    // Touch points down now; the first is the one menus read.
    const std::vector<TouchPoint>& touches() const { return touches_; }
    bool touchPressedIn(double x1, double y1, double x2, double y2) const;  // began this frame inside

    // A pad button that also holds `key` (-1: none), for reads of keys alone.
    void bindPadButton(PadButton b, int key);

    // Rectangular areas that hold a key while touched.
    int addTouchArea(double x1, double y1, double x2, double y2, int key);
    void removeTouchArea(int id);
    void clearTouchAreas();
    const std::vector<TouchArea>& touchAreas() const { return areas_; }

private:
    static std::array<int, size_t(PadButton::Count)> unboundPads() {
        std::array<int, size_t(PadButton::Count)> keys;
        keys.fill(-1);
        return keys;
    }

    std::array<bool, kKeys> raw_{};       // physical state from the backend
    std::array<bool, kKeys> held_{}, prevHeld_{}, pressed_{}, released_{};
    std::array<bool, kKeys> downEdge_{};  // went down since the last frame, even if up again
    std::array<bool, kKeys> upEdge_{};    // went up since the last frame, even if down again
    std::array<bool, kKeys> cleared_{};   // hidden by clearKey() until the next frame
    std::array<bool, size_t(PadButton::Count)> padRaw_{}, padHeld_{}, padPrev_{}, padEdge_{};
    std::array<bool, size_t(PadButton::Count)> padUpEdge_{}, padPressed_{}, padReleased_{};
    std::array<int, size_t(PadButton::Count)> padKeys_ = unboundPads();
    std::array<double, 2> axes_{}, axesRaw_{};
    bool padConnected_ = false, padConnectedRaw_ = false;
    bool touchScreen_ = false;
    double mouseX_ = 0, mouseY_ = 0;
    std::vector<TouchPoint> rawTouches_;      // down now, as the backend reports them
    std::vector<TouchPoint> touches_, prevTouches_;
    std::vector<int> newTouchIds_;            // touches that began since the last frame
    std::vector<TouchPoint> newTouchStarts_;  // where they began (taps that ended too)
    std::vector<int> frameNewTouches_;        // ids that began before this frame
    std::vector<TouchPoint> frameNewStarts_;  // and where, for touchPressedIn
    std::vector<TouchArea> areas_;
    int nextArea_ = 1;
};

}  // namespace rt
