// Typing: one character per tick, the marks that skip, pause or stay
// silent, the voice blips, and Cancel's reveal.
#include "core/room_table.h"
#include "tests/dialogue/fixture.h"

namespace dialogue_test {

namespace {

struct TypingCase {
    std::string page;
    std::vector<int> positions;  // stringpos after each frame, until typed
    std::vector<int> blipFrames;  // frames (from 1) with a voice blip
};

}  // namespace

TEST_F(DialogueTest, EachMarkCostsItsTicksAndBlips) {
    const std::vector<TypingCase> cases = {
        // a Chinese character and its blank: two ticks, one blip
        {"* 你 好 /%", {2, 3, 4, 5, 6, 7, 8}, {2, 4}},
        // "&" shows the next character in its own tick, silently
        {"a&bc/%", {3, 4, 5, 6}, {2}},
        // a colour mark shows itself and the next character in one silent tick
        {"a\\Rbc/%", {4, 5, 6, 7}, {2}},
        // "\E" and its digit in one tick; the next character has its own
        {"a\\E1bc", {4, 5, 6}, {2, 3}},
        // "#" and "|" blip like letters
        {"a#b|c", {2, 3, 4, 5}, {1, 2, 3, 4}},
        // the "$" and "*" of a page end blip, the "/" does not
        {"a/$", {2, 3}, {2}},
        {"a/*", {2, 3}, {2}},
        // "^0" is no pause, and the digit after "^" is silent
        {"a^0b", {2, 3, 4}, {3}},
        // "^" before a non-digit is no pause either
        {"a^xb", {2, 3, 4}, {3}},
    };
    enter(qm::room_mines2);
    for (const TypingCase& c : cases) {
        SCOPED_TRACE(c.page);
        rt::instance_destroy_all<qm::OBJ_WRITER>();
        open({c.page});
        takeBlips();
        std::vector<int> positions, blipFrames;
        for (int f = 1; f <= int(c.positions.size()) + 2; ++f) {
            step();
            if (!takeBlips().empty()) blipFrames.push_back(f);
            if (f <= int(c.positions.size())) positions.push_back(int(writer()->stringpos));
        }
        EXPECT_EQ(positions, c.positions);
        EXPECT_EQ(blipFrames, c.blipFrames);
        EXPECT_EQ(writer()->stringpos, writer()->pageLength());
    }
}

TEST_F(DialogueTest, BlipsUseTheStylesVoiceAndNoVoiceIsSilent) {
    enter(qm::room_mines2);
    open({"ab"}, 4);  // Varero
    step();
    EXPECT_EQ(takeBlips(), std::vector<std::string>{"snd_txtvarero"});
    rt::instance_destroy_all<qm::OBJ_WRITER>();
    open({"ab"}, 10);  // a row without a voice
    step(2);
    EXPECT_TRUE(takeBlips().empty());
    EXPECT_EQ(writer()->stringpos, 2);
}

TEST_F(DialogueTest, PauseHoldsTheTypingTenFramesADigit) {
    enter(qm::room_mines2);
    open({"*^5a/%"});
    step();  // reaches "^"
    EXPECT_EQ(writer()->stringpos, 2);
    step(49);
    EXPECT_EQ(writer()->stringpos, 2);
    step();  // fifty frames after the "^": the digit, silently
    EXPECT_EQ(writer()->stringpos, 3);
    EXPECT_TRUE(takeBlips().empty());
    step();
    EXPECT_EQ(writer()->stringpos, 4);
    EXPECT_EQ(takeBlips().size(), 1u);
    EXPECT_EQ(drawnText(), "*a");
}

TEST_F(DialogueTest, CancelRevealsThePageAndSkipsItsPause) {
    enter(qm::room_mines2);
    open({"*^9a/%"});
    step(10);
    cancel();
    EXPECT_EQ(writer()->stringpos, 6);
    EXPECT_EQ(drawnText(), "*a");
    EXPECT_EQ(writer()->halt, 2);
    confirm();
    EXPECT_FALSE(writer());
}

TEST_F(DialogueTest, ConfirmInTheFrameThatRevealsThePageEndIsIgnored) {
    enter(qm::room_mines2);
    open({"ab/%"});
    step();  // "b"
    confirm();  // the "/" is revealed in this frame's drawing, after the step
    ASSERT_TRUE(writer());
    EXPECT_EQ(writer()->halt, 2);
    confirm();
    EXPECT_FALSE(writer());
}

TEST_F(DialogueTest, ConfirmAndCancelTogetherTurnThePageAndRevealTheNext) {
    enter(qm::room_mines2);
    open({"a/", "bcd/%"});
    step(2);
    e.input.keyDown(rt::vk::enter);
    e.input.keyDown(rt::vk::shift);
    step();
    EXPECT_EQ(writer()->stringno, 1);
    EXPECT_EQ(writer()->stringpos, 5);
    EXPECT_EQ(drawnText(), "bcd");
}

TEST_F(DialogueTest, TheFirstCharacterShowsWithoutATick) {
    enter(qm::room_mines2);
    open({"ab/%"}, 30);  // two frames a tick
    step();
    EXPECT_EQ(writer()->stringpos, 1);
    EXPECT_EQ(drawnText(), "a");
}

TEST_F(DialogueTest, CurlyApostrophesAreTypedPlain) {
    enter(qm::room_mines2);
    open({"it\u2019s/%"});
    EXPECT_EQ(writer()->mystring[0], "it's/%");
}

}  // namespace dialogue_test
