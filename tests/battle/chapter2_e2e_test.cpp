// Chapter-2 battles played through from their start to their end with the
// keys a player presses: both ghost battles, a forest encounter won and
// one spared.
#include "attacks/forest/simon.h"
#include "battle/attack_bar.h"
#include "core/room_table.h"
#include "tests/battle/chapter2_fixture.h"

namespace battle_test {

namespace {

constexpr int kArrows[] = {rt::vk::right, rt::vk::up, rt::vk::left, rt::vk::down};

}  // namespace

// A player who picks one button (and one ACT option) every turn, reads every
// page, keeps the orange soul moving, strikes in the middle of the bar and
// repeats the memory game's notes.
class PlayTest : public Chapter2Test {
protected:
    int button = 0;  // 0 FIGHT, 1 ACT, 3 MERCY
    int option = 1;  // the ACT option

    // Plays until the battle room is left; the frames it took.
    int playOut(int limit) {
        for (int f = 0; f < limit; ++f) {
            if (rt::room() != qm::room_battle) return f;
            frame(tick_++);
        }
        return -1;
    }
    // Plays until `done` holds; false when it never does.
    template <class F>
    bool playUntil(F done, int limit) {
        for (int f = 0; f < limit; ++f) {
            if (done()) return true;
            frame(tick_++);
        }
        return false;
    }

private:
    int tick_ = 0;

    void frame(int f) {
        double stage = ctl().stage;
        if (stage == 0) {
            if (heart().menuselect[0] != button) press(rt::vk::right);
            else press(kZ);
        } else if (stage == 2 && heart().menuselect[2] != option) {
            press(rt::vk::right);
        } else if (stage == 8) {
            monstersTurn(f);
        } else if (f % 2 == 0) {
            press(kZ);
        } else {
            step();
        }
    }

    void monstersTurn(int f) {
        if (auto* aim = rt::instance_first<qm::obj_aim>()) {
            if (aim->x >= 320 && aim->hspeed() != 0) press(kZ);
            else step();
            return;
        }
        if (auto* pad = rt::instance_first<qm::obj_simonsays_sequence>(); pad && pad->visible) {
            if (pad->show_sequence == 0 && pad->alarm[1] == 0)
                press(kArrows[int(pad->sequence[size_t(pad->current)])]);
            else step();
            return;
        }
        if (f % 2 == 0 && !writers().empty()) {
            press(kZ);  // the guide's lesson
            return;
        }
        // Back and forth across the box, so that the meter never fills.
        int key = (f / 20) % 2 == 0 ? rt::vk::left : rt::vk::right;
        e.input.keyDown(key);
        step();
        e.input.keyUp(key);
    }
};

TEST_F(PlayTest, TheCircusBattleIsWonByTenPersuasions) {
    begin("比利特雷弗", 1);
    qm::global.hp = ctl().player_hp = 999;  // the hazards' damage is not what this run is about
    button = 1;
    option = 2;
    ASSERT_GT(playOut(20000), 0);
    EXPECT_EQ(rt::room(), 49);
    // The lesson, then one turn after every persuasion but the last.
    std::vector<std::string> names;
    for (auto& a : events("attack")) names.push_back(a["name"]);
    std::vector<std::string> expected;
    for (int n = 1; n <= 9; ++n) expected.push_back("atk_rurazevudude_" + std::to_string(n));
    EXPECT_EQ(names, expected);
    auto end = events("battle").back();
    EXPECT_EQ(end["key"], "比利特雷弗");
    EXPECT_EQ(end["outcome"], "spared");
}

TEST_F(PlayTest, TheThreeGhostsFallAfterFifteenFightsAndTheFinale) {
    qm::global.genocide = 1;
    begin("斯密祈", 1);
    qm::global.hp = ctl().player_hp = 999;
    button = 0;
    ASSERT_GT(playOut(20000), 0);
    EXPECT_EQ(rt::room(), 49);
    std::vector<std::string> names;
    for (auto& a : events("attack")) names.push_back(a["name"]);
    ASSERT_GE(names.size(), 3u);
    EXPECT_EQ(names[0], "atk_zavovo_1");
    EXPECT_EQ(names[names.size() - 2], "atk_zavovo_10");
    EXPECT_EQ(names.back(), "atk_zavovo_11");
    EXPECT_EQ(events("battle").back()["key"], "斯密祈");
}

TEST_F(PlayTest, AForestMonsterStruckDownWinsTheBattle) {
    begin("冰淇淋", 1);
    button = 0;
    double kills = qm::global.kills;
    ASSERT_GT(playOut(5000), 0);
    EXPECT_EQ(events("battle").back()["outcome"], "won");
    EXPECT_EQ(qm::global.kills, kills + 1);
}

TEST_F(PlayTest, TheMemoryGameWonThreeTimesSparesItsMonster) {
    begin("西蒙", 1);
    button = 1;  // ACT passes the turns until the monster can be spared
    option = 1;
    ASSERT_TRUE(playUntil([this] { return slot(1)->spared == 1 && ctl().stage == 0; }, 5000));
    button = 3;
    ASSERT_GT(playOut(3000), 0);
    EXPECT_EQ(events("battle").back()["outcome"], "spared");
    EXPECT_EQ(events("attack").size(), 3u);
}

}  // namespace battle_test
