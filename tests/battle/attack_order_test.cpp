// Which attack each monsters' turn runs: the bosses' order, the cloud
// pair, and turns whose attack is missing.
#include "battle/attack_registry.h"
#include "battle/named.h"
#include "tests/battle/turn_fixture.h"

namespace battle_test {

class OrderTest : public TurnTest {
protected:
    // Runs `turns` monsters' turns and returns the attacks they ran.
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
};

TEST_F(OrderTest, VareroOpensWithTheConversionThenAlternatesOne) {
    begin("库铂");
    EXPECT_EQ(slot(1)->purple, 0);
    auto names = turns(7);
    ASSERT_EQ(names.size(), 7u);
    EXPECT_EQ(names[0], "atk_varero_0");
    EXPECT_EQ(slot(1)->purple, 1);
    for (size_t i : {1u, 3u, 5u}) EXPECT_EQ(names[i], "atk_varero_1");
    for (size_t i : {2u, 4u, 6u}) {
        EXPECT_NE(names[i], "atk_varero_1");
        EXPECT_EQ(names[i].rfind("atk_varero_", 0), 0u);
        EXPECT_NE(names[i], "atk_varero_0");
    }
}

TEST_F(OrderTest, ZivadAndSeallyAlternateTheirFirstAttack) {
    for (auto [key, area, prefix] : std::vector<std::tuple<std::string, double, std::string>>{
             {"丝枷特", 0, "atk_zivad_"}, {"丝涟", 1, "atk_seally_"}}) {
        SCOPED_TRACE(key);
        begin(key, area);
        auto names = turns(6);
        ASSERT_EQ(names.size(), 6u);
        for (size_t i = 0; i < 6; i += 2) EXPECT_EQ(names[i], prefix + "1");
        for (size_t i = 1; i < 6; i += 2) EXPECT_TRUE(names[i] == prefix + "2" || names[i] == prefix + "3") << names[i];
    }
}

TEST_F(OrderTest, TheDaughterAttacksAloneOnceTheFatherIsGone) {
    begin("Cloud Family", 1);
    EXPECT_EQ(turns(1), (std::vector<std::string>{"atk_clouds"}));
    slot(1)->destroy();
    step();
    EXPECT_EQ(turns(2), (std::vector<std::string>{"atk_clouds", "atk_clouds"}));
    ctl().turnStart();  // her turn alone is short
    EXPECT_EQ(ctl().alarm[0], 90);
}

TEST_F(OrderTest, AnAttackThatDoesNotExistEndsTheTurnAtOnce) {
    begin("小毛茸");
    slot(1)->atk1 = slot(1)->atk2 = slot(1)->atk3 = 777;  // no script has that number
    ctl().turnStart();
    EXPECT_EQ(ctl().stage, 0);
    EXPECT_EQ(soul(), nullptr);
    EXPECT_TRUE(heart().visible);
    ASSERT_EQ(writers().size(), 1u);
    EXPECT_EQ(firstPage(), ctl().msg_greet);
}

TEST_F(OrderTest, ATurnWithNobodyToAttackEndsAtOnce) {
    begin("斯密祈", 1);
    qm::destroy_all_named("obj_zavovo_actingprogressor");  // nobody picks the attack
    step();
    ctl().turnStart();
    EXPECT_EQ(ctl().stage, 0);
    EXPECT_EQ(soul(), nullptr);
}

TEST_F(TurnTest, ATimerLeftArmedDoesNotEndALaterStage) {
    // The attack ends the turn itself, as the three-ghost finale does, with
    // its timer still running.
    bool endsItself = true;
    startTurn([&] {
        if (!endsItself) return;  // the next turn leaves its end to an object
        qm::the_controller()->alarm[0] = 100;
        qm::the_controller()->stage = 7;
    });
    qm::the_soul()->destroy();
    step(120);
    EXPECT_EQ(ctl().stage, 7);
    EXPECT_TRUE(writers().empty());

    ctl().alarm[0] = 50;  // left over when the next turn starts
    endsItself = false;
    ctl().turnStart();
    step(60);
    EXPECT_EQ(ctl().stage, 8);
}

TEST_F(TurnTest, SpeechWithNobodyToSpeakLetsTheNextZStartTheTurn) {
    startTurn(mode(1, 30));
    step(40);
    ASSERT_EQ(ctl().stage, 0);
    ctl().stage = 7;  // the monsters are to speak, and no box is open
    rt::instance_destroy_all<qm::OBJ_WRITER>();
    step();
    press(kZ);
    EXPECT_EQ(ctl().stage, 8);
    EXPECT_NE(soul(), nullptr);
}

TEST_F(TurnTest, AnActionTextWithNoBoxLeftLetsTheNextZGoOn) {
    startTurn(mode(1, 30));
    step(40);
    ctl().stage = 5;
    ctl().last_tab = 1;
    rt::instance_destroy_all<qm::OBJ_WRITER>();
    step();
    press(kZ);
    EXPECT_EQ(ctl().stage, 7);  // the monster answers
    EXPECT_FALSE(writers().empty());
}

TEST_F(TurnTest, SparingOneOfTwoLetsTheOtherSpeak) {
    startTurn(mode(1, 30), "Cloud Family", 1);
    step(40);
    ASSERT_EQ(ctl().stage, 0);
    slot(2)->spared = 1;  // the daughter can go, the father cannot
    heart().menuselect[0] = 3;
    press(kZ);
    press(kZ);
    EXPECT_EQ(slot(2), nullptr);
    EXPECT_NE(slot(1), nullptr);
    EXPECT_EQ(ctl().stage, 7);
    EXPECT_EQ(qm::global.nospare, 1);
    ASSERT_EQ(writers().size(), 1u);
    EXPECT_EQ(writers()[0]->index, 1);
}

}  // namespace battle_test
