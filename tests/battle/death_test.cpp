// Death at 0 HP, counted once in the slot's ini file, and the game-over
// scene that follows.
#include "battle/gameover.h"
#include "core/room_table.h"
#include "runtime/files.h"
#include "shell/faders.h"
#include "tests/battle/fixture.h"

namespace battle_test {

// Each call to deaths opens the ini file again, so a test sees what the game has written by that
// frame. A key that isn't there reads as 0, so an expected 0 holds whether the section is absent
// or holds zero.
class DeathTest : public BattleTest {
protected:
    double deaths(const std::string& section) {
        return rt::IniFile::open(e.files, "game0.ini").readReal(section, "Deaths", 0);
    }
};

TEST_F(DeathTest, ZeroHpCountsOneDeathAndLeavesThatFrame) {
    begin("小毛茸");
    step();
    qm::global.hp = 0;
    // Reads the whole trace again on each call. The test compares a count taken before the key
    // with one taken after it, so select sounds made while the battle opened don't matter.
    auto selects = [&] {
        size_t n = 0;
        for (const auto& j : events("sound")) n += j["name"] == "snd_select";
        return n;
    };
    const size_t before = selects();
    e.input.keyDown(kZ);  // the same frame's Z on FIGHT must not act
    step();
    e.input.keyUp(kZ);
    EXPECT_EQ(selects(), before);
    EXPECT_EQ(e.room(), qm::room_gameover);
    EXPECT_EQ(deaths("General"), 1);
    EXPECT_EQ(deaths("斯密祈"), 0);
    // Thirty more frames in the game-over room must leave the count at 1.
    step(30);
    EXPECT_EQ(deaths("General"), 1);
    EXPECT_EQ(qm::global.battlename, "");
    EXPECT_EQ(qm::global.nextpos, "Battle");
}

TEST_F(DeathTest, DyingToTheThreeGhostsIsCountedTwice) {
    begin("斯密祈", 1);
    step();
    // A value below zero has to count as a death just as exactly 0 does.
    qm::global.hp = -3;
    step(2);
    EXPECT_EQ(deaths("General"), 1);
    // Twice means once in each of two sections, General and the battle's own key, and not a 2 in
    // either.
    EXPECT_EQ(deaths("斯密祈"), 1);
    EXPECT_EQ(qm::global.transformedzavovo, 1);
}

TEST_F(DeathTest, TheHeartBreaksWhereTheSoulWas) {
    begin("小毛茸");
    ctl().turnStart();
    soul()->x = 200;
    soul()->y = 300;
    step();
    qm::global.hp = 0;
    // Copied before the room changes, because the soul belongs to the battle room and can't be
    // read afterwards.
    const double hx = soul()->x, hy = soul()->y;
    step(2);
    ASSERT_EQ(e.room(), qm::room_gameover);
    auto* heart = rt::instance_first<qm::obj_heartdefeated>();
    ASSERT_NE(heart, nullptr);
    EXPECT_EQ(heart->x, hx);
    EXPECT_EQ(heart->y, hy);
}

TEST_F(DeathTest, TheGameOverSceneBreaksTheHeartAndWaitsForConfirm) {
    // The second pass runs in the same engine, so go leaves the room the first pass ended in
    // instead of starting the engine again.
    for (double route : {0.0, 1.0}) {
        SCOPED_TRACE(route);
        qm::global.genocide = route;
        // The heart's globals are set before go, so they are in place when the game-over room is
        // built.
        qm::global.heartx = 320;
        qm::global.hearty = 240;
        go(qm::room_gameover, [] {});
        auto* heart = rt::instance_first<qm::obj_heartdefeated>();
        ASSERT_NE(heart, nullptr);
        const int song = qm::obj_heartdefeated::song();
        EXPECT_EQ(song, rt::sound_find(route == 1 ? "mus_genogameover" : "mus_gameover"));
        // The frames add up from the room's start: 19 + 1 brings the broken sprite at frame 20, 40
        // more the shards by frame 60, 50 more the song by frame 110. The Z press is frame 111,
        // and 79 more reach the text at frame 190.
        step(19);
        EXPECT_NE(heart->sprite_index, rt::sprite_find("spr_heartbreak"));
        step();
        EXPECT_EQ(heart->sprite_index, rt::sprite_find("spr_heartbreak"));
        step(40);
        EXPECT_EQ(rt::instance_number<qm::obj_heartshard>(), 6);
        EXPECT_FALSE(heart->visible);
        step(50);
        EXPECT_TRUE(rt::audio_is_playing(song));
        EXPECT_TRUE(rt::instance_exists<qm::obj_gameoverbg>());
        press(kZ);  // before the lines: nothing
        EXPECT_EQ(heart->dingus, 0);
        step(79);
        ASSERT_EQ(writers().size(), 1u);
        EXPECT_EQ(heart->dingus, 1);
        EXPECT_EQ(writers()[0]->x, 100);
        EXPECT_EQ(writers()[0]->y, 300);
        EXPECT_EQ(writers()[0]->mystring.size() >= 2 ? writers()[0]->mystring[1] : "",
                  "  " + qm::global.charname + " , 你 是 唯 一 的 希 望 !/%%");
        // The limit of 200 presses keeps a writer that never closes from hanging the test; the
        // assertion after the loop then fails.
        for (int i = 0; i < 200 && !writers().empty(); ++i) {
            press(kZ);  // pages the lines; the press that closes them starts nothing
            EXPECT_EQ(heart->dingus, 1);
        }
        ASSERT_TRUE(writers().empty());
        press(kZ);
        EXPECT_EQ(heart->dingus, 2);
        EXPECT_TRUE(rt::instance_exists<qm::obj_unfader>());
        EXPECT_EQ(rt::instance_first<qm::obj_unfader>()->tspeed, 0.03);
        // The count starts after the frame of the confirming press, so frame 59 must still have no
        // room change pending and frame 60 must act.
        step(59);
        EXPECT_FALSE(e.roomChangePending());
        step();  // 60 frames after the confirm: the last save is loaded
        EXPECT_TRUE(rt::instance_exists<qm::obj_persistentfader>() || e.roomChangePending());
        EXPECT_FALSE(rt::audio_is_playing(song));
        step();
        EXPECT_EQ(e.room(), qm::room_area1);  // no save file: a new game
    }
}

}  // namespace battle_test
