// Whole boss battles in the running game: Varero and Zivad fought from the
// battle's start to a win, their own attacks running every monsters' turn
// while the soul stands where it starts.
#include <set>

#include "battle/attack_bar.h"
#include "battle/controller.h"
#include "battle/soul.h"
#include "core/globals.h"
#include "core/room_table.h"
#include "tests/battle/fixture.h"

namespace battle_test {
namespace {

using qm::global;

class BossFight : public BattleTest, public ::testing::WithParamInterface<const char*> {
protected:
    // FIGHT with a press in the bar's middle; then the monsters' turn runs.
    void strike() {
        heart().menuselect[0] = 0;
        press(kZ);
        press(kZ);
        qm::obj_aim* aim = rt::instance_first<qm::obj_aim>();
        ASSERT_NE(aim, nullptr);
        stepUntil([&] { return aim->x >= 320; }, 80);
        press(kZ);
        stepUntil([&] { return ctl().stage == 7 || ctl().stage == 9 || ctl().stage == 8; }, 200);
    }
};

TEST_P(BossFight, TheBossIsFoughtToAWin) {
    const std::string key = GetParam();
    begin(key);
    global.lv = 20;  // each hit then takes a good part of the boss's HP
    global.hp = global.maxhp = 999;
    waitForText();
    int turns = 0;
    for (; turns < 30 && ctl().stage != 9; ++turns) {
        if (ctl().stage == 0) strike();
        if (ctl().stage == 9) break;
        if (ctl().stage == 7) confirmUntilStage(8);
        ASSERT_EQ(ctl().stage, 8) << "turn " << turns;
        ASSERT_GT(stepUntil([&] { return ctl().stage != 8; }, 400), 0) << "the attack of turn " << turns << " ends";
        global.hp = 999;
        waitForText();
    }
    ASSERT_EQ(ctl().stage, 9);
    EXPECT_GE(turns, 1);
    std::set<std::string> scripts;
    for (const auto& a : events("attack")) scripts.insert(a["name"].get<std::string>());
    EXPECT_GE(scripts.size(), 2u);  // more than one of the boss's own attacks ran
    for (const std::string& s : scripts) EXPECT_EQ(s.find("plain"), std::string::npos) << s;
    press(kZ);
    stepUntil([&] { return e.room() != qm::room_battle; }, 60);
    auto ends = events("battle");
    ASSERT_FALSE(ends.empty());
    EXPECT_EQ(ends.back()["key"], key);
    EXPECT_EQ(ends.back()["outcome"], "won");
}

INSTANTIATE_TEST_SUITE_P(Bosses, BossFight, ::testing::Values("库铂", "丝枷特"),
                         [](const auto& p) { return std::string(p.index == 0 ? "Varero" : "Zivad"); });

}  // namespace
}  // namespace battle_test
