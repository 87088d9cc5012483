// The older style table: its own values in rows 1, 4 and 5, rows only it
// has, and the rows it lacks.
#include <gtest/gtest.h>

#include "dialogue/legacy_text_styles.h"

using namespace qm;

TEST(OlderTextStyles, TheOlderRowsDifferWhereTheyDidAndTheLaterRowsAreMissing) {
    EXPECT_EQ(older_text_style(1)->font, 5);
    EXPECT_EQ(older_text_style(4)->font, 7);
    EXPECT_EQ(older_text_style(4)->voice, 87);
    EXPECT_EQ(older_text_style(5)->dx, 25);
    EXPECT_EQ(older_text_style(5)->dy, 17);
    EXPECT_EQ(older_text_style(6)->voice, text_style(6)->voice);  // the others as they are now
    EXPECT_EQ(older_text_style(18)->typer, 18);
    for (double missing : {4.5, 9.5, 21.0, 29.0, 33.0, 37.0, 0.0, -1.0})
        EXPECT_FALSE(older_text_style(missing).has_value()) << missing;
    EXPECT_TRUE(older_text_style(32).has_value());
}
