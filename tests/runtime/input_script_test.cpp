// The headless input script: errors with file and line, per-frame effects.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/input_script.h"
#include "runtime/input.h"

namespace {

using rt::Input;
using rt::PadButton;
using rt::headless::InputScript;

// Checks the text script that drives input in headless runs, from parsing to what a game sees
// frame by frame. parseError() and parseOk() wrap the parser for the two outcomes. The behaviour
// tests then step through frames from 1 upward: apply() feeds the commands of a frame into an
// Input, beginFrame() turns them into held, pressed and released states, and only then is the
// Input asked. run() and code() pack these states into a short string, so an expectation reads as
// a timeline.
std::string parseError(const std::string& text) {
    std::string error;
    auto s = InputScript::parse(text, "in.txt", error);
    EXPECT_FALSE(s.has_value()) << text;
    return error;
}

// On a parse error this records a failure and returns an empty script, so the calling test goes on
// without touching a missing value.
InputScript parseOk(const std::string& text) {
    std::string error;
    auto s = InputScript::parse(text, "in.txt", error);
    EXPECT_TRUE(s.has_value()) << error;
    return s ? *s : InputScript{};
}

TEST(InputScript, BadLinesAndTheirMessages) {
    // The messages also fix the order of checks: frame, command, then arguments from left to
    // right, and extra words last. Names are case sensitive, so "Press", "z" and "A" as a pad
    // button are unknown. The twenty-digit frame is too large for a 64-bit integer and must be
    // refused, not wrapped.
    const std::vector<std::pair<std::string, std::string>> table = {
        {"0 press Z", "in.txt:1: bad frame \"0\" (a whole number >= 1)"},
        {"-3 press Z", "in.txt:1: bad frame \"-3\" (a whole number >= 1)"},
        {"x press Z", "in.txt:1: bad frame \"x\" (a whole number >= 1)"},
        {"1.5 press Z", "in.txt:1: bad frame \"1.5\" (a whole number >= 1)"},
        {"99999999999999999999 press Z", "in.txt:1: bad frame \"99999999999999999999\" (a whole number >= 1)"},
        {"press Z", "in.txt:1: bad frame \"press\" (a whole number >= 1)"},
        {"5", "in.txt:1: missing command after the frame"},
        {"5 jump Z", "in.txt:1: unknown command \"jump\" (down, up, press, hold, pad or touch)"},
        {"5 Press Z", "in.txt:1: unknown command \"Press\" (down, up, press, hold, pad or touch)"},
        {"5 press", "in.txt:1: missing a key name after \"press\""},
        {"5 down", "in.txt:1: missing a key name after \"down\""},
        {"5 up", "in.txt:1: missing a key name after \"up\""},
        {"5 press Q", "in.txt:1: unknown key \"Q\""},
        {"5 press z", "in.txt:1: unknown key \"z\""},
        {"5 down enter", "in.txt:1: unknown key \"enter\""},
        {"5 press Z X", "in.txt:1: unexpected \"X\" after the \"press\" command"},
        {"5 up Z now", "in.txt:1: unexpected \"now\" after the \"up\" command"},
        {"5 hold", "in.txt:1: missing a key name after \"hold\""},
        {"5 hold Z", "in.txt:1: missing a frame count after \"hold\""},
        {"5 hold Q 3", "in.txt:1: unknown key \"Q\""},
        {"5 hold Z 0", "in.txt:1: bad frame count \"0\" (a whole number >= 1)"},
        {"5 hold Z -2", "in.txt:1: bad frame count \"-2\" (a whole number >= 1)"},
        {"5 hold Z two", "in.txt:1: bad frame count \"two\" (a whole number >= 1)"},
        {"5 hold Z 3 4", "in.txt:1: unexpected \"4\" after the \"hold\" command"},
        {"5 pad", "in.txt:1: missing a button name after \"pad\""},
        {"5 pad A down", "in.txt:1: unknown pad button \"A\""},
        {"5 pad a", "in.txt:1: missing down or up after \"pad\""},
        {"5 pad a pressed", "in.txt:1: expected down or up, not \"pressed\""},
        {"5 pad a down now", "in.txt:1: unexpected \"now\" after the \"pad\" command"},
        {"5 touch", "in.txt:1: missing the position X Y after \"touch\""},
        {"5 touch 10", "in.txt:1: missing the position X Y after \"touch\""},
        {"5 touch 10 y down", "in.txt:1: bad touch position \"10 y\""},
        {"5 touch 700 10 down", "in.txt:1: touch position \"700 10\" outside the 640 x 480 screen"},
        {"5 touch 10 -1 down", "in.txt:1: touch position \"10 -1\" outside the 640 x 480 screen"},
        {"5 touch 10 20", "in.txt:1: missing down or up after \"touch\""},
        {"5 touch 10 20 left", "in.txt:1: expected down or up, not \"left\""},
        {"5 touch 10 20 up 4", "in.txt:1: unexpected \"4\" after the \"touch\" command"},
    };
    for (const auto& [line, want] : table) EXPECT_EQ(parseError(line), want) << line;
}

TEST(InputScript, ErrorsNameTheirLine) {
    // Comments and blank lines count as lines: "press Nope" is the sixth. The "\r\n" on the fifth
    // must not end up in its frame count.
    std::string text =
        "# a comment\n"
        "\n"
        "1 press Z   # pressing\n"
        "   \t\n"
        "2 hold Right 5\r\n"
        "4 press Nope\n"
        "5 press Z\n";
    EXPECT_EQ(parseError(text), "in.txt:6: unknown key \"Nope\"");
    std::string error;
    // The prefix is the name given to parse(), path included, and the parser opens no file of that
    // name here.
    EXPECT_FALSE(InputScript::parse("1 press Z\n2 press Z extra\n", "scripts/walk.txt", error));
    EXPECT_EQ(error, "scripts/walk.txt:2: unexpected \"extra\" after the \"press\" command");
}

TEST(InputScript, EmptyAndCommentOnlyScripts) {
    EXPECT_TRUE(parseOk("").events().empty());
    EXPECT_TRUE(parseOk("# nothing\n\n   # still nothing\n").events().empty());
    EXPECT_EQ(parseOk("").lastFrame(), 0);
}

// Runs frames 1..n of a script and records what every frame sees.
struct Seen {
    // The three are independent: a key can be pressed and released in one frame, or released and
    // pressed again while it ends up held.
    bool held, pressed, released;
};
std::vector<Seen> run(const InputScript& s, int key, long frames) {
    Input in;
    std::vector<Seen> out;
    for (long f = 1; f <= frames; ++f) {
        // apply() must come before beginFrame(), or the events of frame f would show up one frame
        // late.
        s.apply(f, in);
        in.beginFrame();
        out.push_back({in.check(key), in.checkPressed(key), in.checkReleased(key)});
    }
    return out;
}

std::string code(const std::vector<Seen>& v) {  // "H" held, "P" pressed, "R" released, "." nothing
    std::string out;
    for (const Seen& s : v) {
        std::string c = std::string(s.held ? "H" : "") + (s.pressed ? "P" : "") + (s.released ? "R" : "");
        // Each frame ends with a blank, so the expected strings do too.
        out += (c.empty() ? "." : c) + " ";
    }
    return out;
}

TEST(InputScript, PressIsOneFrame) {
    auto s = parseOk("3 press Z\n");
    EXPECT_EQ(code(run(s, 'Z', 5)), ". . HP R . ");
    // The release belongs to the script, so the last frame is 4 for a press in frame 3.
    EXPECT_EQ(s.lastFrame(), 4);
}

TEST(InputScript, HoldIsNFrames) {
    auto s = parseOk("2 hold Right 3\n");
    // Held in frames 2, 3 and 4, which makes three, and released in frame 5. A hold of 1 equals a
    // press.
    EXPECT_EQ(code(run(s, rt::vk::right, 6)), ". HP H H R . ");
    EXPECT_EQ(code(run(parseOk("1 hold X 1"), 'X', 3)), "HP R . ");
}

TEST(InputScript, DownAndUp) {
    auto s = parseOk("2 down Enter\n5 up Enter\n");
    EXPECT_EQ(code(run(s, rt::vk::enter, 6)), ". HP H H R . ");
}

TEST(InputScript, PressesOnFollowingFramesAreSeparatePresses) {
    auto s = parseOk("1 press Z\n2 press Z\n3 press Z\n");
    // In frame 2 the release of the first press meets the second press. The release has to go in
    // first: the other way round the key would end up, and the frame would read "PR" instead of
    // "HPR".
    EXPECT_EQ(code(run(s, 'Z', 4)), "HP HPR HPR R ");
    // The order of the lines does not matter.
    auto t = parseOk("3 press Z\n1 press Z\n2 press Z\n");
    // The releases must still come before the presses of the same frame when the lines are not
    // sorted.
    EXPECT_EQ(code(run(t, 'Z', 4)), "HP HPR HPR R ");
}

TEST(InputScript, DownAndUpInOneFrame) {
    // Both in frame 2, in file order: pressed and released that frame.
    EXPECT_EQ(code(run(parseOk("2 down Z\n2 up Z\n"), 'Z', 3)), ". PR . ");
}

TEST(InputScript, EveryKeyName) {
    const char* names[] = {"Z", "X", "C", "Enter", "Shift", "Ctrl", "Escape", "F4", "Up", "Down", "Left", "Right",
                           "W", "A", "S", "D", "Insert", "Home", "Delete", "PageUp", "PageDown", "G", "R", "Space"};
    std::string text;
    int f = 1;
    // One key per frame, so a name mapped to the wrong key cannot be covered by another press in
    // the same frame.
    for (const char* n : names) text += std::to_string(f++) + " press " + n + "\n";
    auto s = parseOk(text);
    Input in;
    f = 1;
    for (const char* n : names) {
        s.apply(f, in);
        in.beginFrame();
        // The expected key comes from key_from_name(), so this checks that the script and that
        // function agree on the names.
        EXPECT_TRUE(in.checkPressed(rt::key_from_name(n))) << n;
        ++f;
    }
}

TEST(InputScript, PadCommands) {
    // No pad is connected until the first pad command, hence "-" for frame 1 only. In frame 4 both
    // commands take effect together: a is released as dpleft goes down.
    auto s = parseOk("2 pad a down\n4 pad a up\n4 pad dpleft down\n");
    Input in;
    std::string seen;
    for (long f = 1; f <= 5; ++f) {
        s.apply(f, in);
        in.beginFrame();
        seen += std::string(in.padCheck(PadButton::A) ? "A" : "") + (in.padPressed(PadButton::A) ? "p" : "") +
                (in.padReleased(PadButton::A) ? "r" : "") + (in.padCheck(PadButton::DpLeft) ? "L" : "") +
                (in.padIsConnected() ? "" : "-") + " ";
    }
    EXPECT_EQ(seen, "- Ap A rL L ");
}

TEST(InputScript, TouchCommands) {
    // The second command moves the same touch, still id 0, to 110.5,210. That is beyond the area's
    // edge at 105,205, so Z is released although the finger stays down. Frame 4 has no command and
    // the touch remains; the position given with up is not reported.
    auto s = parseOk("2 touch 100 200 down\n3 touch 110.5 210 down\n5 touch 0 0 up\n");
    Input in;
    int area = in.addTouchArea(100, 200, 105, 205, 'Z');
    (void)area;
    std::vector<std::string> seen;
    for (long f = 1; f <= 5; ++f) {
        s.apply(f, in);
        in.beginFrame();
        std::string t;
        // Ten times x keeps the half in a whole number: 110.5 shows as 1105.
        for (const auto& p : in.touches()) t += std::to_string(p.id) + "@" + std::to_string(int(p.x * 10)) + "," +
                                                std::to_string(int(p.y)) + " ";
        t += in.checkPressed('Z') ? "P" : "";
        t += in.checkReleased('Z') ? "R" : "";
        t += in.check('Z') ? "H" : "";
        seen.push_back(t);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"", "0@1000,200 PH", "0@1105,210 R", "0@1105,210 ", ""}));
}

TEST(InputScript, ManyFrames) {
    // A press every other frame for 100k frames; each frame finds its own.
    std::string text;
    for (long f = 1; f <= 100000; f += 2) text += std::to_string(f) + " press Z\n";
    auto s = parseOk(text);
    // The last press is in frame 99999, and its release falls one frame later.
    EXPECT_EQ(s.lastFrame(), 100000);
    Input in;
    long presses = 0;
    for (long f = 1; f <= 100000; ++f) {
        s.apply(f, in);
        in.beginFrame();
        if (in.checkPressed('Z')) ++presses;
        // Fatal, so that a fault stops at its first frame and does not print thousands of
        // failures.
        ASSERT_EQ(in.check('Z'), f % 2 == 1) << f;
    }
    EXPECT_EQ(presses, 50000);
    // Past the end of the script apply() adds nothing and the key stays up.
    s.apply(100001, in);
    in.beginFrame();
    EXPECT_FALSE(in.check('Z'));
    // Frames before the first and far beyond the last must be harmless to ask for; no state is
    // checked after them.
    s.apply(0, in);
    s.apply(5000000, in);
}

}  // namespace
