// The older screens: the white cover that ends once opaque, the book held
// open, the early title's noise and leaving values.
#include <gtest/gtest.h>

#include "core/globals.h"
#include "core/room_table.h"
#include "shell/legacy_screens.h"
#include "tests/shell/fixture.h"

using namespace qm;

namespace {

class Screens : public shell_test::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        start(room_mines1);
    }
    int noises() const {
        int n = 0;
        for (const rt::SoundInstance& s : e.audio.instances())
            if (e.sounds.get(s.sound).name == "mus_intronoise") ++n;
        return n;
    }
};

}  // namespace

TEST_F(Screens, TheNewWhiteCoverEndsOnceFullyWhite) {
    const int cover = rt::instance_create<obj_whitefader_new>(0, 0)->id;
    step(124);
    EXPECT_NE(rt::engine().find(cover), nullptr);
    step(2);
    EXPECT_EQ(rt::engine().find(cover), nullptr);
    auto* book = rt::instance_create<obj_introbook_forth>(0, 0);
    step(5);
    EXPECT_EQ(book->image_index, 1);
}

TEST_F(Screens, TheEarlyTitleFlickersToItsNoiseAndLeavesWithOneHp) {
    global.hp = 20;
    auto* title = rt::instance_create<obj_title_alpha>(0, 0);
    EXPECT_EQ(global.blind, 1);
    EXPECT_EQ(global.armor, 12);
    EXPECT_FALSE(title->visible);
    step(61);
    EXPECT_TRUE(title->visible);
    step(60);
    EXPECT_FALSE(title->visible);
    EXPECT_EQ(global.hp, 20);
    step(121);
    EXPECT_EQ(global.hp, 1);
    EXPECT_EQ(global.nextpos, "Null");
    EXPECT_EQ(e.room(), room_mines1);  // the older first area is not in this game
}
