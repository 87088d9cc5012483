// Talk objects: the facing test from each side, where the box opens, touch
// blockers, staged talks and the dog's coin, the second text set, talks
// over walkable things and talks that end in a battle.
#include "core/globals.h"
#include "core/room_table.h"
#include "core/writer_link.h"
#include "overworld/talk.h"
#include "tests/overworld/fixture.h"

namespace ow_test {
namespace {

using qm::global;

// One setting in the form buildRoom takes, a key and its value, so it can stand in an object's
// setting list. A test that fills msg[0] after creation uses only the second half.
const std::vector<std::pair<std::string, std::string>> kOnePage = {{"msg[0]", "* 一 块 牌 子 。/%"}};

class Talk : public OverworldTest {
protected:
    // Confirm after one frame of rest; the box that opens, or null.
    rt::GameObject* confirm() {
        step();
        press(kZ);
        const auto boxes = instances_of("OBJ_WRITER");
        // Only the first writer is handed back. Null means that the key press opened no box, which
        // the refusal tests rely on.
        return boxes.empty() ? nullptr : boxes.front();
    }
};

// The sign is a 20 x 20 box at (140, 100); the player's feet box is its
// sprite's (4, 22)-(16, 30).
TEST_F(Talk, ASignTalksOnlyToAPlayerBesideItFacingIt) {
    struct Case {
        const char* where;
        double x, y, facing;
        bool talks;
    };
    // With the feet box added, y 69 puts the feet at 91..99, one short of the sign's top at 100,
    // and y 99 puts them at 121..129, one past its bottom at 120. Sideways, x 123 gives 127..139
    // and x 157 gives 161..173, again one off the sign's 140..160. At y 64 the feet end at 94,
    // which is too far to talk.
    const std::vector<Case> cases = {
        {"above, facing down", 140, 69, 270, true},
        {"above, facing right, touching its left side too", 123, 69, 0, false},
        {"below, facing up", 140, 99, 90, true},
        {"below, facing down", 140, 99, 270, false},
        {"left, facing right", 123, 82, 0, true},
        {"right, facing left", 157, 82, 180, true},
        {"right, facing up-left", 157, 82, 135, false},
        {"two steps away", 140, 64, 270, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        // Each case gets a newly built room, so a box opened by one case cannot be found by the
        // next.
        enter(buildRoom(40, 200, {{"obj_interactregular", 140, 100, {{"width", "20"}, {"height", "20"}}}}));
        auto* sign = rt::instance_first<qm::obj_interactregular>();
        sign->msg[0] = kOnePage[0].second;
        placePlayer(c.x, c.y, c.facing);
        EXPECT_EQ(confirm() != nullptr, c.talks);
    }
}

TEST_F(Talk, TheBoxOpensInTheHalfOfTheViewAwayFromThePlayer) {
    // The two heights lie on either side of the switch. At 110 the box opens at the top edge of
    // the view, and one pixel higher, at 109, it opens 155 below that edge.
    for (double y : {110.0, 109.0}) {
        SCOPED_TRACE(y);
        // A sign right below the player's feet, for both heights.
        enter(buildRoom(40, 40, {{"obj_interactregular", 100, y + 30, {{"width", "20"}, {"height", "20"}, kOnePage[0]}}}));
        placePlayer(100, y, 270);
        rt::GameObject* box = confirm();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->x, rt::view_xview());
        EXPECT_EQ(box->y, rt::view_yview() + (y >= 110 ? 0 : 155));
    }
}

// Typer 9 alone shifts the box 60 to the right of the view's edge. Facechoice is set to 0 first,
// so no portrait can be the cause of the shift.
TEST_F(Talk, TheCompanionsStyleMovesTheBoxRightWithOrWithoutHerPortrait) {
    global.facechoice = 0;
    enter(buildRoom(40, 40, {{"obj_interactregular", 100, 140, {{"width", "20"}, {"height", "20"}, {"typer", "9"}, kOnePage[0]}}}));
    placePlayer(100, 110, 270);
    rt::GameObject* box = confirm();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->x, rt::view_xview() + 60);
    EXPECT_EQ(global.typer, 9);
}

// Covers both kinds of talk object with no message set. The first is faced from above; the second
// lies underfoot, with the feet at 209..221 by 122..130 inside its 200..240 by 100..140. In the
// end global.move must still be 1, so the failed talks have not frozen the player.
TEST_F(Talk, AnObjectWithNothingToSayOpensNoBox) {
    enter(buildRoom(40, 40, {{"obj_interactregular", 100, 140, {{"width", "20"}, {"height", "20"}}},
                             {"obj_interactnotsolid", 200, 100, {{"width", "40"}, {"height", "40"}}}}));
    placePlayer(100, 110, 270);
    EXPECT_EQ(confirm(), nullptr);
    placePlayer(205, 100, 90);
    EXPECT_EQ(confirm(), nullptr);
    EXPECT_EQ(global.move, 1);
}

// No key is pressed here: one frame of contact is enough. The talk depends on the facing, 90 but
// not 45, while the push from y 99 to 102 happens for both.
TEST_F(Talk, ATouchOnlyBlockerTalksWhenFacedAndAlwaysPushesBack) {
    for (double facing : {90.0, 45.0}) {
        SCOPED_TRACE(facing);
        enter(buildRoom(40, 40, {{"obj_interactregular", 100, 100, {{"width", "20"}, {"height", "20"}, {"touch_only", "1"}, kOnePage[0]}}}));
        placePlayer(100, 99, facing);  // feet 121..129, just below it
        step();
        EXPECT_EQ(qm::writer_exists(), facing == 90);
        EXPECT_EQ(player().y, 102);
    }
}

TEST_F(Talk, ThingsUnderfootTalkInAnyFacingButNotFromBeside) {
    enter(buildRoom(40, 40, {{"obj_interactnotsolid", 100, 120, {{"width", "20"}, {"height", "20"}, kOnePage[0]}}}));
    placePlayer(100, 100, 45);  // feet 122..130, on it
    EXPECT_NE(confirm(), nullptr);
    closeText();
    placePlayer(100, 88, 270);  // feet 110..118, just above it
    EXPECT_EQ(confirm(), nullptr);
}

TEST_F(Talk, TheDogOfTheSecondShopHidesTenGoldForTheFifthTalk) {
    global.gold = 3;
    enter(qm::room_mines11a_shop2, "C");
    // Looks the dog up anew on each call, because entering a room creates new instances and a
    // pointer kept from the earlier visit would no longer serve. The dog is the talk object whose
    // acted is 1.
    auto dog = [] {
        for (auto* t : rt::engine().all<qm::obj_interactregular>())
            if (t->acted == 1) return t;
        return static_cast<qm::obj_interactregular*>(nullptr);
    };
    ASSERT_NE(dog(), nullptr);
    EXPECT_EQ(dog()->act, 0);
    // The feet begin 22 below the player's y, so this puts their top one pixel past the dog's
    // lower edge, taking its height as 20. For a dog at y 100 the player stands at 99 and the feet
    // start at 121.
    placePlayer(dog()->x, dog()->y + 20 - 22 + 1, 90);  // feet right below the dog
    // Gold after each of seven talks. The ten are paid once, at index 4, which is the fifth talk,
    // and the two later talks leave the sum at 13.
    const std::vector<double> goldAfter = {3, 3, 3, 3, 13, 13, 13};
    for (size_t talk = 0; talk < goldAfter.size(); ++talk) {
        SCOPED_TRACE(talk);
        // The text advances with each talk up to stage 5 and then repeats, so the talks at index 5
        // and 6 both expect stage 5.
        const int stage = std::min<int>(int(talk), 5);
        ASSERT_NE(confirm(), nullptr);
        EXPECT_EQ(global.msg[0], dog()->msgAct(0, stage));
        EXPECT_EQ(global.gold, goldAfter[talk]);
        closeText();
    }
    // The find is recorded in areapop[5], outside the room's instances. After leaving and coming
    // back the dog starts at act 5, past the stage that pays.
    EXPECT_EQ(global.areapop[5], 1);
    enter(qm::room_mines11, "C");
    enter(qm::room_mines11a_shop2, "C");
    EXPECT_EQ(dog()->act, 5);
}

TEST_F(Talk, TheDogStartsOverOnEveryVisitUntilItsCoinIsFound) {
    enter(qm::room_mines11a_shop2, "C");
    // Pretends that three talks have been held without the coin being found. The stage lives in
    // the instance, so the next visit must begin at 0 again.
    for (auto* t : e.all<qm::obj_interactregular>()) t->act = 3;
    enter(qm::room_mines11, "C");
    enter(qm::room_mines11a_shop2, "C");
    for (auto* t : e.all<qm::obj_interactregular>()) {
        if (t->acted == 1) {
            EXPECT_EQ(t->act, 0);
        }
    }
}

TEST_F(Talk, TheOfficeChaseSwitchesThePropsToTheirSecondTexts) {
    enter(qm::room_theoffice, "B");
    std::vector<std::string> before, after;
    for (auto* t : e.all<qm::obj_interactregular>()) {
        // Copied before the event runs, because user event 1 overwrites msg[0].
        before.push_back(t->msg[0]);
        rt::event_user(*t, 1);
        after.push_back(t->msg[0]);
        EXPECT_EQ(t->msg[0], t->msg2[0]);
    }
    ASSERT_EQ(before.size(), 4u);
    // Needed besides the msg2 check above: a prop whose second text equalled its first would pass
    // that one without any visible change.
    for (size_t i = 0; i < before.size(); ++i) EXPECT_NE(before[i], after[i]);
}

TEST_F(Talk, ATalkThatEndsInABattleHandsOverAfterTheBox) {
    enter(buildRoom(40, 40, {{"obj_intofight_interact", 100, 140, {{"width", "20"}, {"height", "20"}, {"myfight", "小毛茸"}, kOnePage[0]}}}));
    placePlayer(100, 110, 270);
    ASSERT_NE(confirm(), nullptr);
    // Five frames with the box still open must not start the battle. The handover comes within two
    // frames of closing it, and the player stays held, with global.move at 0.
    step(5);
    EXPECT_EQ(global.battlename, "");
    closeText();
    step(2);
    EXPECT_EQ(global.battlename, "小毛茸");
    EXPECT_EQ(global.nextroom, e.room());
    EXPECT_EQ(global.move, 0);
    EXPECT_FALSE(instances_of("obj_battlewarning").empty());
}

}  // namespace
}  // namespace ow_test
