/*
 * Turns a text script of timed input into a sorted event list and replays it frame by frame into
 * an Input. Each line is a frame number, a command and its arguments. Parsing stops at the first
 * bad line, giving no script and an error with file and line number. After a successful parse the
 * events are sorted, which apply relies on for its binary search. Apply changes nothing in the
 * script, so one script can be replayed repeatedly.
 */
#include "platform/headless/input_script.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <sstream>

namespace rt::headless {

namespace {

// Frames past this are refused (far beyond any run; keeps F + N in range).
constexpr long kMaxFrame = 1'000'000'000'000L;

// A carriage return counts as a blank, so scripts with Windows line ends parse alike. Runs of
// blanks give no empty words.
std::vector<std::string> words(const std::string& line) {
    std::vector<std::string> out;
    std::string cur;
    for (char c : line) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f') {
            if (!cur.empty()) out.push_back(std::move(cur));
            // A moved-from string has an unspecified value, so it is cleared before reuse.
            cur.clear();
        } else {
            cur += c;
        }
    }
    if (!cur.empty()) out.push_back(std::move(cur));
    return out;
}

bool wholeNumber(const std::string& s, long& out) {
    // The digit test also refuses a minus sign, which from_chars would accept.
    if (s.empty() || s.size() > 15) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

// The whole word must be a number, so "3px" fails. from_chars also reads "inf" and "nan"; a NaN
// would slip through the later range check, as its comparisons are all false.
bool realNumber(const std::string& s, double& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return !s.empty() && ec == std::errc() && p == s.data() + s.size() && std::isfinite(out);
}

std::string q(const std::string& s) { return "\"" + s + "\""; }

}  // namespace

std::optional<InputScript> InputScript::parse(const std::string& text, const std::string& file,
                                              std::string& error) {
    InputScript script;
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    auto fail = [&](const std::string& what) {
        error = file + ":" + std::to_string(lineNo) + ": " + what;
        return std::nullopt;
    };
    while (std::getline(in, raw)) {
        ++lineNo;
        // Cuts a comment anywhere in the line. Lines left blank are skipped but still counted, so
        // errors name the right line.
        if (auto hash = raw.find('#'); hash != std::string::npos) raw.erase(hash);
        std::vector<std::string> w = words(raw);
        if (w.empty()) continue;

        long frame = 0;
        if (!wholeNumber(w[0], frame) || frame < 1 || frame > kMaxFrame)
            return fail("bad frame " + q(w[0]) + " (a whole number >= 1)");
        if (w.size() < 2) return fail("missing command after the frame");
        const std::string& cmd = w[1];

        // The count includes the frame and the command, so 3 means one argument. A surplus word is
        // an error, and the first one is named.
        auto expect = [&](size_t count, const char* what) -> bool {
            if (w.size() < count) {
                error = file + ":" + std::to_string(lineNo) + ": missing " + what + " after " + q(cmd);
                return false;
            }
            if (w.size() > count) {
                error = file + ":" + std::to_string(lineNo) + ": unexpected " + q(w[count]) +
                        " after the " + q(cmd) + " command";
                return false;
            }
            return true;
        };
        // Order breaks ties within a frame: 0 for the releases that press and hold schedule, 1 for
        // events a line asks for at its own frame.
        auto add = [&](long f, Kind kind, int code, int order, double x = 0, double y = 0) {
            Event e;
            e.frame = f;
            e.kind = kind;
            e.code = code;
            e.x = x;
            e.y = y;
            e.line = lineNo;
            e.order = order;
            script.events_.push_back(e);
        };
        auto key = [&](const std::string& name, int& code) {
            code = key_from_name(name);
            if (code < 0) {
                error = file + ":" + std::to_string(lineNo) + ": unknown key " + q(name);
                return false;
            }
            return true;
        };

        int code = 0;
        if (cmd == "down" || cmd == "up" || cmd == "press") {
            if (!expect(3, "a key name") || !key(w[2], code)) return std::nullopt;
            if (cmd == "down") add(frame, Kind::KeyDown, code, 1);
            if (cmd == "up") add(frame, Kind::KeyUp, code, 1);
            // Pressing a key at frame 10 releases it at 11. If another line has it go down at 11,
            // the release still comes first, wherever that line stands, so the key is pressed
            // anew.
            if (cmd == "press") {
                add(frame, Kind::KeyDown, code, 1);
                add(frame + 1, Kind::KeyUp, code, 0);
            }
        } else if (cmd == "hold") {
            if (w.size() < 3) return fail("missing a key name after \"hold\"");
            if (!key(w[2], code)) return std::nullopt;
            if (!expect(4, "a frame count")) return std::nullopt;
            long n = 0;
            if (!wholeNumber(w[3], n) || n < 1 || n > kMaxFrame)
                return fail("bad frame count " + q(w[3]) + " (a whole number >= 1)");
            add(frame, Kind::KeyDown, code, 1);
            // A hold of 3 from frame 5 releases at 8, so the key is down for frames 5, 6 and 7.
            add(frame + n, Kind::KeyUp, code, 0);
        } else if (cmd == "pad") {
            if (w.size() < 3) return fail("missing a button name after \"pad\"");
            PadButton b{};
            if (!pad_button_from_name(w[2], b)) return fail("unknown pad button " + q(w[2]));
            if (!expect(4, "down or up")) return std::nullopt;
            if (w[3] != "down" && w[3] != "up") return fail("expected down or up, not " + q(w[3]));
            add(frame, w[3] == "down" ? Kind::PadDown : Kind::PadUp, int(b), 1);
        } else if (cmd == "touch") {
            if (w.size() < 4) return fail("missing the position X Y after \"touch\"");
            double x = 0, y = 0;
            if (!realNumber(w[2], x) || !realNumber(w[3], y))
                return fail("bad touch position " + q(w[2] + " " + w[3]));
            // The edges count as inside: 640 and 480 are accepted.
            if (x < 0 || x > 640 || y < 0 || y > 480)
                return fail("touch position " + q(w[2] + " " + w[3]) + " outside the 640 x 480 screen");
            if (!expect(5, "down or up")) return std::nullopt;
            if (w[4] != "down" && w[4] != "up") return fail("expected down or up, not " + q(w[4]));
            add(frame, w[4] == "down" ? Kind::TouchDown : Kind::TouchUp, 0, 1, x, y);
        } else {
            return fail("unknown command " + q(cmd) + " (down, up, press, hold, pad or touch)");
        }
    }
    // No line adds two events with the same frame, so frame, order and line settle every tie and a
    // replay has a fixed order.
    std::stable_sort(script.events_.begin(), script.events_.end(), [](const Event& a, const Event& b) {
        if (a.frame != b.frame) return a.frame < b.frame;
        if (a.order != b.order) return a.order < b.order;
        return a.line < b.line;
    });
    return script;
}

// Looks only at events of exactly this frame. A caller that skips a frame number loses its events,
// including releases, which would leave a key down.
void InputScript::apply(long frame, Input& in) const {
    auto it = std::lower_bound(events_.begin(), events_.end(), frame,
                               [](const Event& e, long f) { return e.frame < f; });
    for (; it != events_.end() && it->frame == frame; ++it) {
        switch (it->kind) {
            case Kind::KeyDown: in.keyDown(it->code); break;
            case Kind::KeyUp: in.keyUp(it->code); break;
            case Kind::PadDown:
            case Kind::PadUp:
                // Reports the pad as connected before each button event, so a script needs no
                // command for that.
                in.padConnected(true);
                in.padButton(PadButton(it->code), it->kind == Kind::PadDown);
                break;
            // All touches use finger 0, so a script has one finger; the release ignores its stored
            // position.
            case Kind::TouchDown: in.touchDown(0, it->x, it->y); break;
            case Kind::TouchUp: in.touchUp(0); break;
        }
    }
}

}  // namespace rt::headless
