// The input script of headless runs: raw input transitions by frame.
//
// One command a line; "#" starts a comment, blank lines are allowed:
//   F down KEY                 KEY goes down in frame F
//   F up KEY                   KEY goes up in frame F
//   F press KEY                down in frame F, up from frame F+1
//   F hold KEY N               down in frames F to F+N-1 (N >= 1)
//   F pad BUTTON down|up       gamepad 0 (a pad command also connects the pad)
//   F touch X Y down|up        the one touch point (id 0) in 640 x 480 screen
//                              space; a touch down while down moves it
// F is a frame number >= 1, frame 1 being the first frame the game runs.
// KEY is a name of key_from_name() (Z X C Enter Shift Ctrl Escape F4 Up Down
// Left Right W A S D Insert Home Delete PageUp PageDown G R Space), BUTTON one
// of pad_button_from_name() (a b x y back start dpup dpdown dpleft dpright).
//
// Within one frame the releases that earlier press/hold commands schedule come
// first, then the frame's own commands in file order, so "1 press Z" followed
// by "2 press Z" presses Z again in frame 2.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "runtime/input.h"

namespace rt::headless {

class InputScript {
public:
    enum class Kind : uint8_t { KeyDown, KeyUp, PadDown, PadUp, TouchDown, TouchUp };
    struct Event {
        long frame = 0;
        Kind kind = Kind::KeyDown;
        int code = 0;          // key code or PadButton
        double x = 0, y = 0;   // touch position
        int line = 0;          // in the script
        int order = 0;         // releases of earlier commands sort first
    };

    // Parses the script; on error returns nullopt and sets `error` to
    // "FILE:LINE: what is wrong".
    static std::optional<InputScript> parse(const std::string& text, const std::string& file,
                                            std::string& error);

    // Feeds the transitions of `frame` into `in`; call it before
    // Input::beginFrame() of that frame. Finds them by binary search.
    void apply(long frame, Input& in) const;

    const std::vector<Event>& events() const { return events_; }  // sorted by frame
    long lastFrame() const { return events_.empty() ? 0 : events_.back().frame; }

private:
    std::vector<Event> events_;
};

}  // namespace rt::headless
