// The older text measures: fixed advances, "#" and "&" lines, marks left out.
#include <gtest/gtest.h>

#include "dialogue/legacy_text_helpers.h"

using namespace qm;

TEST(LegacyTextMeasures, LinesBreakAtTheirMarksAndMarksTakeNoRoom) {
    // Height counts the breaks, not the lines: two marks give 2 * 14 = 28, and a single line gives
    // 0.
    EXPECT_EQ(string_height_exp("one#two&three", 14), 28);
    EXPECT_EQ(string_height_exp("one", 14), 0);
    EXPECT_EQ(string_width_exp("ab#abcd&abc", 8), 32);
    EXPECT_EQ(string_width_exp("\\Rab", 8), 32);  // counts the marks
    struct Case { const char* text; int line; double width; };
    // Lines count from 1. "ab^1c" draws three letters, 3 * 8 = 24. "&" does not break here, so
    // "a&bc" measures 4 * 8 = 32.
    for (const Case c : {Case{"ab^1c#\\Rdefg", 1, 24}, Case{"ab^1c#\\Rdefg", 2, 32}, Case{"ab#cd", 3, 0},
                         Case{"ab#cd", 0, 0}, Case{"a&bc", 1, 32}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(string_width_line(c.text, c.line, 8), c.width);
    }
    EXPECT_EQ(string_width_new("* hi^2/%#ab/*", 8), 32);
    EXPECT_EQ(string_width_new("", 8), 0);
}
