// The two ghost battles: the order of their attacks, the persuasion, the
// FIGHT count, the lesson, the finale and the farewell.
#include "attacks/ghosts/finale.h"
#include "attacks/ghosts/lesson.h"
#include "attacks/ghosts/pictures.h"
#include "attacks/ghosts/progressors.h"
#include "battle/attack_bar.h"
#include "battle/bubbles.h"
#include "core/room_table.h"
#include "dialogue/obj_writer.h"
#include "tests/battle/chapter2_fixture.h"

namespace battle_test {

// turns starts and ends each turn by hand after a single frame, so it tests the order of the
// attacks without playing them. It remembers how many attack events the trace held before and
// returns only the later ones. keeper dereferences the first instance, so the battle that creates
// it must have begun.
class GhostTest : public Chapter2Test {
protected:
    // Runs `count` monsters' turns and returns the attacks they ran.
    std::vector<std::string> turns(int count) {
        size_t before = events("attack").size();
        for (int i = 0; i < count; ++i) {
            ctl().turnStart();
            step();
            ctl().turnEnd();
            step();
        }
        std::vector<std::string> names;
        auto all = events("attack");
        for (size_t i = before; i < all.size(); ++i) names.push_back(all[i]["name"]);
        return names;
    }
    template <class P>
    P& keeper() { return *rt::instance_first<P>(); }
};

TEST_F(GhostTest, TheCircusBattleOpensWithAGreeting) {
    begin("比利特雷弗", 1);
    ASSERT_EQ(writers().size(), 1u);
    EXPECT_EQ(firstPage(), ctl().msg_greet);
    EXPECT_FALSE(ctl().msg_greet.empty());
}

TEST_F(GhostTest, TwoGhostsRunAttacksOneToNineThenTwoToNineAtRandom) {
    begin("比利特雷弗", 1);
    // Thirty turns leave 21 after the fixed run of nine, enough to draw from the random part many
    // times. Attack 1 must not come up again there.
    auto names = turns(30);
    ASSERT_EQ(names.size(), 30u);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(names[size_t(i)], "atk_rurazevudude_" + std::to_string(i + 1));
    for (size_t i = 9; i < names.size(); ++i) {
        // Cuts off the common prefix and reads the rest of the name as the attack's number.
        int n = std::stoi(names[i].substr(std::string("atk_rurazevudude_").size()));
        EXPECT_GE(n, 2);
        EXPECT_LE(n, 9);
    }
    EXPECT_EQ(keeper<qm::obj_rurazevudude_actingprogressor>().attack_fin, 1);
}

TEST_F(GhostTest, AnAttackNumberWithoutAScriptRunsAttackOne) {
    begin("比利特雷弗", 1);
    auto& k = keeper<qm::obj_rurazevudude_actingprogressor>();
    // The turn moves on from 9 to 10, and the raised maximum lets it get there. The battle must
    // then fall back to attack 1 and name the script it lacked on the error stream.
    k.attack_num = 9;
    k.attack_max = 10;  // the next number, 10, has no script
    testing::internal::CaptureStderr();
    EXPECT_EQ(turns(1), (std::vector<std::string>{"atk_rurazevudude_1"}));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("atk_rurazevudude_10"), std::string::npos);
}

TEST_F(GhostTest, TenPersuasionsFadeTheBattleOutToTheCircusStage) {
    begin("比利特雷弗", 1);
    auto& k = keeper<qm::obj_rurazevudude_actingprogressor>();
    // The number of text pages each of the ten persuasions must give, in order.
    const size_t pages[] = {2, 2, 2, 2, 2, 1, 2, 2, 1, 1};
    for (int act = 0; act < 10; ++act) {
        SCOPED_TRACE(act);
        rt::event_user(k, 0);
        // Counts the pages up to the "%%%" entry that ends the message list. The page before it
        // closes with "/%" only for the tenth persuasion.
        size_t n = 0;
        while (qm::global.msg[long(n)] != "%%%") ++n;
        EXPECT_EQ(n, pages[act]);
        EXPECT_EQ(k.act, act + 1);
        bool last = act == 9;
        EXPECT_EQ(qm::global.msg[long(n) - 1].ends_with("/%"), last);
    }
    EXPECT_EQ(k.alarm[0], 3);
    qm::battle_writer(42, 245);  // the closing text still shows
    // Ten frames are well past the alarm of 3, yet the room must not change while a writer is
    // still open. Destroying it below is what lets the fade go on.
    step(10);
    EXPECT_EQ(rt::room(), qm::room_battle);
    rt::instance_destroy_all<qm::OBJ_WRITER>();
    EXPECT_GT(stepUntil([] { return rt::room() == 49; }, 60), 0);
    EXPECT_EQ(events("battle").back()["outcome"], "spared");
}

TEST_F(GhostTest, TheLessonSpeaksInItsOwnVoiceWhileAFullMeterCostsNothing) {
    begin("比利特雷弗", 1);
    // Both globals get values that differ from the expected 2 and 0, so the checks below prove
    // that the lesson sets them itself.
    qm::global.typer = 1;  // the turn began without the ghosts' speech
    qm::global.msc = 7;
    ctl().turnStart();
    ASSERT_EQ(all<qm::obj_zavovohelp_orangesoul>().size(), 1u);
    EXPECT_EQ(qm::global.typer, 2);
    EXPECT_EQ(qm::global.msc, 0);
    ASSERT_EQ(writers().size(), 1u);
    EXPECT_EQ(writers()[0]->mystring.size(), 10u);
    double hp = qm::global.hp;
    step(120);  // the soul stands still: the meter fills
    EXPECT_EQ(ctl().orangemeter, ctl().orangemeter_max);
    EXPECT_EQ(qm::global.hp, hp);
    auto* ruraze = rt::instance_first<qm::obj_battleruraze>();
    // The picture steps 110 pixels aside for the lesson and must be back at its starting place
    // once the lesson is over.
    EXPECT_EQ(ruraze->x, ruraze->xstart - 110);
    rt::instance_destroy_all<qm::OBJ_WRITER>();
    int ended = untilTurnEnd(30);
    EXPECT_GE(ended, 1);
    EXPECT_LE(ended, 11);  // polled every 10 frames, then one frame
    EXPECT_FALSE(rt::instance_exists<qm::obj_blconshrt>());
    EXPECT_GT(stepUntil([] { return !rt::instance_exists<qm::obj_zavovohelp_orangesoul>(); }, 30), 0);
    EXPECT_EQ(ruraze->x, ruraze->xstart);
}

TEST_F(GhostTest, TheThreeGhostsScheduleFollowsTheFightCount) {
    qm::global.genocide = 1;
    begin("斯密祈", 1);
    auto& k = keeper<qm::obj_zavovo_actingprogressor>();
    // The first FIGHT is not counted, a long aim counts once.
    for (int fight = 1; fight <= 3; ++fight) {
        auto* aim = rt::instance_create<qm::obj_aim>(0, 256);
        aim->set_hspeed(0);
        step(5);
        aim->destroy();
        step();
        EXPECT_EQ(k.act, fight - 1);
        EXPECT_EQ(slot(3)->act, fight - 1);
    }
    // Eleven turns run the schedule to its end, so the last name is the attack that has to repeat
    // while act is 12. At 14 the finale takes its place.
    auto names = turns(11);
    EXPECT_EQ(names.front(), "atk_zavovo_1");
    k.act = 12;
    auto again = turns(2);
    EXPECT_EQ(again[0], names.back());
    EXPECT_EQ(again[1], names.back());
    k.act = 14;
    EXPECT_EQ(turns(1), (std::vector<std::string>{"atk_zavovo_10"}));
}

TEST_F(GhostTest, TheFinaleBlastsEightTimesHurtsThroughInvincibilityAndEndsInTheGhostsSpeech) {
    qm::global.genocide = 1;
    attackAlone("斯密祈", "atk_zavovo_10");
    auto& keeperNow = keeper<qm::obj_zavovo_actingprogressor>();
    keeperNow.act = 14;
    // Raised far above the 65 HP that the blasts cost, so the player lives through the whole
    // finale.
    qm::global.hp = 1000;
    ctl().player_hp = 1000;
    auto* finale = rt::instance_first<qm::obj_zavovofinale>();
    ASSERT_NE(finale, nullptr);
    std::vector<int> blasts;
    double hp = qm::global.hp;
    for (int f = 1; f <= 600; ++f) {
        // Taken before the step, so that a blast is recorded only on the frame where damage goes
        // from 0 to 1 and not on each frame it lasts.
        double before = finale->damage;
        ctl().orangemeter = 0;  // only the blasts may cost HP here
        // Hold the soul inside the first panel of any cut.
        if (finale->side != 0) {
            // The panels are read anew each frame because the cut changes between blasts; the
            // middle of the first one keeps the soul in danger every time.
            auto [a, b] = finale->panels();
            soul()->x = (a.left + a.right) / 2;
            soul()->y = (a.top + a.bottom) / 2;
        }
        step();
        // The finale is gone after frame 600, so its pointer must not be read again after that
        // step.
        if (f == 600) break;
        if (before == 0 && finale->damage == 1) blasts.push_back(f);
    }
    std::vector<int> expected;
    // A blast every 78 frames from frame 50; the eighth comes at 50 + 78 * 7 = 596.
    for (int i = 0; i < 8; ++i) expected.push_back(50 + 78 * i);
    EXPECT_EQ(blasts, expected);
    // 18 dangerous frames a blast, one HP every second; the last blast has 4
    // frames before the end.
    EXPECT_EQ(hp - qm::global.hp, 7 * 9 + 2);
    EXPECT_EQ(ctl().stage, 7);
    EXPECT_EQ(soul(), nullptr);
    EXPECT_EQ(box().x1n, 30);
    EXPECT_EQ(box().htn, 140);
    // Leaves act at 15, the value from which the farewell test below starts.
    EXPECT_EQ(keeperNow.act, 15);
    EXPECT_EQ(slot(3)->act, 1);
    EXPECT_FALSE(rt::instance_exists<qm::obj_zavovofinale>());
}

TEST_F(GhostTest, AFinaleBlastHurtsWithoutBeingDrawn) {
    attackAlone("斯密祈", "atk_zavovo_10");
    auto* finale = rt::instance_first<qm::obj_zavovofinale>();
    finale->side = qm::obj_zavovofinale::vertical;
    finale->xx = 150;
    finale->damage = 1;
    finale->alpha = 2;
    double hp = qm::global.hp;
    // Marks the soul as already hit, which elsewhere protects it for a while; the blast must take
    // its HP all the same.
    soul()->damaged = 1;
    finale->onStep();
    EXPECT_EQ(qm::global.hp, hp - 1);
    EXPECT_EQ(finale->damage_meter, 1);
}

TEST_F(GhostTest, TheFarewellLiftsTheGhostsAndFadesToTheCircusStage) {
    qm::global.genocide = 1;
    begin("斯密祈", 1);
    keeper<qm::obj_zavovo_actingprogressor>().act = 15;
    auto* snotch = rt::instance_first<qm::obj_battlesnotch>();
    double y = snotch->y;
    ctl().turnStart();
    // The farewell is a monsters' turn without a soul, so there is nothing for the player to
    // steer.
    EXPECT_EQ(soul(), nullptr);
    step(20);
    // Within 20 frames the ghost must have risen more than 90 pixels and faded out completely; the
    // room changes only afterwards.
    EXPECT_LT(snotch->y, y - 90);
    EXPECT_EQ(snotch->image_alpha, 0);
    EXPECT_GT(stepUntil([] { return rt::room() == 49; }, 120), 0);
}

}  // namespace battle_test
