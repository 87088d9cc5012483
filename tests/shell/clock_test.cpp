// The clock's loop: start-up, the play time, the chapter and its caption,
// the shop music, the player's sprites and the developer keys.
#include <gtest/gtest.h>

#include "core/globals.h"
#include "core/room_table.h"
#include "shell/mobilecontrols.h"
#include "shell/obj_time.h"
#include "tests/shell/fixture.h"

using namespace qm;

namespace {

// Each test begins in room_start with the clock found but no frame run yet, so the frame counts in
// the tests start from zero.
class Clock : public shell_test::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        start(room_start);
        clock = rt::instance_first<obj_time>();
        ASSERT_NE(clock, nullptr);
    }
    // room_goto takes effect in the step that follows it. Most callers then step once more, so
    // that the clock has run a frame in the new room before they check it.
    void enter(int room) {
        rt::room_goto(room);
        step();
    }
    // The casts matter: std::to_string on a double would print six decimals. Nothing is padded, so
    // one minute exactly reads "1:0:0".
    std::string playTime() const {
        return std::to_string(int(clock->time_minutes)) + ":" + std::to_string(int(clock->time_seconds)) + ":" +
               std::to_string(int(clock->time_frames));
    }
    // Gives nullptr when no instance of mus_shop exists, even a silent one. The tests ask again
    // after stepping instead of keeping the pointer.
    const rt::SoundInstance* shopMusic() const {
        for (const rt::SoundInstance& s : e.audio.instances())
            if (e.sounds.get(s.sound).name == "mus_shop") return &s;
        return nullptr;
    }
    // Found in SetUp and not owned here. It stays usable across room changes because the same
    // clock lives on.
    obj_time* clock = nullptr;
};

}  // namespace

TEST_F(Clock, StartUpSetsANewGameAndGoesToTheIntro) {
    EXPECT_EQ(global.flag[500], 3);
    EXPECT_EQ(global.flag[502], 1);
    EXPECT_EQ(global.msg[98], "%%%");
    EXPECT_EQ(global.msg_choice[7][98], "%%%");
    EXPECT_EQ(global.menuchoice[0], 1);
    EXPECT_EQ(global.monsterhp[2], 50);
    EXPECT_EQ(global.f, rt::sprite_find("spr_player_front"));
    EXPECT_EQ(global.rf, rt::sprite_find("spr_player_run_front"));
    EXPECT_EQ(rt::instance_number<obj_mobilecontrols>(), 1);
    // The room change asked for at start-up happens in this first step, so the globals above are
    // checked while still in room_start.
    step();
    EXPECT_EQ(e.room(), room_intro);
    EXPECT_EQ(rt::instance_number<obj_time>(), 1);
    EXPECT_EQ(e.window.width, 640);
}

TEST_F(Clock, EnteringTheStartUpRoomAgainKeepsOneClockAndOneSetOfTouchControls) {
    step();
    step(40);
    // 41 frames have run by now, which is 1 second and 11 frames. A clock that began anew would
    // read 0 seconds after the two steps below and fail the last check.
    const double seconds = clock->time_seconds;
    enter(room_start);
    step();
    EXPECT_EQ(e.room(), room_start);
    EXPECT_EQ(rt::instance_number<obj_time>(), 1);
    EXPECT_EQ(rt::instance_number<obj_mobilecontrols>(), 1);
    EXPECT_EQ(rt::instance_first<obj_time>(), clock);
    EXPECT_GE(clock->time_seconds, seconds);
}

TEST_F(Clock, ThePlayTimeCountsEveryFrame) {
    // At 30 frames a second 1799 is 59 * 30 + 29, the last frame before the minute. One more
    // carries through both the seconds and the minutes.
    step(1799);
    EXPECT_EQ(playTime(), "0:59:29");
    step(1);
    EXPECT_EQ(playTime(), "1:0:0");
}

TEST_F(Clock, TheChapterFollowsTheRoomAndElsewhereStays) {
    // The room and genocide are set for the case; area, caption and walkDown are the results
    // expected from them.
    struct Case {
        int room;
        double genocide;
        double area;
        const char* caption;
        const char* walkDown;
    };
    const char* ch1 = "Quillmoor Green: Chapter 1/ Quillmoor 仁慈之绿:第一章";
    const char* ch2 = "Quillmoor Green: Chapter 2/ Quillmoor 仁慈之绿:第二章";
    const std::vector<Case> cases = {
        {room_tundra1, 0, 1, ch2, "spr_player_front"},
        {room_battle, 0, 1, ch2, "spr_player_front"},  // a battle keeps the chapter it came from
        {room_gameover, 0, 1, ch2, "spr_player_front"},
        {room_minesend, 0, 0, ch1, "spr_player_front"},
        {room_forestend, 0, 0, ch1, "spr_player_front"},
        {room_mines9, 0, 0, ch1, "spr_player_dark_front"},
        {room_mines10, 1, 0, ch1, "spr_player_geno_front"},  // the killing route wins over the dark
        {room_circusstage, 1, 1, ch2, "spr_player_geno_front"},
    };
    // The order of the cases matters, since they share one running game. room_battle and
    // room_gameover expect area 1 because room_tundra1 before them set it.
    for (const Case& c : cases) {
        global.genocide = c.genocide;
        enter(c.room);
        step();
        EXPECT_EQ(global.area, c.area) << c.room;
        EXPECT_EQ(e.window.caption, c.caption) << c.room;
        EXPECT_EQ(global.f, rt::sprite_find(c.walkDown)) << c.room;
    }
    EXPECT_EQ(global.b, rt::sprite_find("spr_player_back")) << "the killing route walks up as usual";
}

TEST_F(Clock, ShopMusicPlaysInShopsAndFadesOutside) {
    enter(room_mines5);
    step();
    EXPECT_EQ(shopMusic(), nullptr);
    enter(room_mines5b_shop1);
    step();
    ASSERT_NE(shopMusic(), nullptr);
    EXPECT_TRUE(shopMusic()->loop);
    step(15);
    EXPECT_DOUBLE_EQ(e.audio.gain(rt::sound_find("mus_shop")), 1);
    enter(room_mines5);
    step();
    EXPECT_EQ(clock->noshop, 1);
    // With the two steps above, this makes 16 frames since the room change was asked for, and the
    // music is still there. Two more frames end it.
    step(14);
    EXPECT_NE(shopMusic(), nullptr) << "still fading";
    step(2);
    EXPECT_EQ(shopMusic(), nullptr) << "stopped once silent";
    enter(room_forest15a_shop2);
    step();
    ASSERT_NE(shopMusic(), nullptr);
    EXPECT_LT(shopMusic()->position, 0.1) << "starts again from its beginning";
}

TEST_F(Clock, EscapeHeldLongerThan20FramesEndsTheGame) {
    e.input.keyDown(rt::vk::escape);
    step(20);
    EXPECT_FALSE(e.quitRequested());
    EXPECT_EQ(clock->quit, 20);
    EXPECT_EQ(rt::instance_number<obj_quittingmessage>(), 1);
    e.input.keyUp(rt::vk::escape);
    step();
    EXPECT_EQ(clock->quit, 0);
    EXPECT_EQ(rt::instance_number<obj_quittingmessage>(), 0) << "the notice goes on release";
    // The count went back to 0 on release, so the second hold needs its full 21 frames; the 20
    // from before do not add up with it.
    e.input.keyDown(rt::vk::escape);
    step(21);
    EXPECT_TRUE(e.quitRequested());
}

TEST_F(Clock, DeveloperKeysActOnlyInDeveloperMode) {
    press(rt::vk::insert);
    press(rt::vk::home);
    EXPECT_EQ(global.xp, 0);
    EXPECT_EQ(global.gold, 0);
    global.debug = 1;
    press(rt::vk::home);
    EXPECT_EQ(global.gold, 100);
    press(rt::vk::del);
    EXPECT_EQ(global.roomspeed, 60);
    press('G');
    EXPECT_EQ(global.genocide, 1);
    // The engine's speed is checked one press later than global.roomspeed, after another frame has
    // run.
    EXPECT_EQ(e.roomSpeed(), 60);
    press(rt::vk::insert);
    step();
    EXPECT_EQ(global.lv, 20);
    // R comes last because it restarts the game and clears what the keys before it set up, as the
    // genocide check shows.
    press('R');
    step();
    EXPECT_EQ(e.room(), room_intro);
    EXPECT_EQ(global.genocide, 0);
    EXPECT_EQ(rt::instance_number<obj_time>(), 1) << "a restart makes no second clock";
}
