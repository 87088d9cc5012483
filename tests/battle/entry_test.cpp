// The way in: the zones' guards, the warning, the flashes, the falling
// heart and fight(); the startles that show the "!" with no battle.
#include "battle/encounters.h"
#include "battle/entry.h"
#include "battle/named.h"
#include "core/room_table.h"
#include "shell/gamestart.h"
#include "tests/battle/fixture.h"

namespace battle_test {

class EntryTest : public BattleTest {
protected:
    // room_mines2 with the player standing still, free to move.
    rt::GameObject* arrive() {
        // nextpos is set in the callback, so it already holds the one-letter string "B" when the
        // room is built and the player is placed.
        go(qm::room_mines2, [] { qm::global.nextpos.assign(1, 'B'); });
        // Both conditions are needed: the player must be free to move and the fade-in object must
        // be gone before a test touches anything.
        stepUntil([] { return qm::global.move == 1 && !qm::exists_named("obj_fadein"); }, 100);
        return qm::entry_player();
    }
};

TEST_F(EntryTest, ZonesFireOnlyForAFreePlayerAndAnUnsetFlag) {
    struct Case {
        double move, flag;
        bool battle;
    };
    // The first case meets both conditions; each of the others breaks just one, so a zone that
    // forgot either check would fail here.
    for (const Case& c : std::vector<Case>{{1, 0, true}, {0, 0, false}, {1, 1, false}}) {
        SCOPED_TRACE(testing::Message() << "move " << c.move << ", flag " << c.flag);
        qm::SCR_GAMESTART();
        rt::GameObject* player = arrive();
        ASSERT_NE(player, nullptr);
        // Set after arrive and not before, because arrive itself waits for move to be 1.
        qm::global.move = c.move;
        qm::global.flag[451] = c.flag;
        // Ten pixels up and left of the player and scaled to double size, so that the zone covers
        // the player without any walking.
        auto* zone = rt::instance_create<qm::enc_sadshroom>(player->x - 10, player->y - 10);
        zone->image_xscale = zone->image_yscale = 2;
        step();
        EXPECT_FALSE(rt::instance_exists<qm::enc_sadshroom>());  // gone either way
        EXPECT_EQ(rt::instance_exists<qm::obj_battlewarning>(), c.battle);
        // A battle sets the flag to 1. A refused zone leaves it as it was: 0 for the player who
        // can't move, 1 for the flag that was already set.
        EXPECT_EQ(qm::global.flag[451], c.battle ? 1 : c.flag);
        if (c.battle) {
            EXPECT_EQ(qm::global.battlename, "Sadshroom");
            EXPECT_EQ(qm::global.nextroom, qm::room_mines2);
            EXPECT_EQ(qm::global.battlex, player->x);
            EXPECT_EQ(qm::global.move, 0);
        }
    }
}

// Both zones lie on the same spot and are met in the same frame. The battle's name, the two flags
// and the single warning must all agree that only the zone created first took effect.
TEST_F(EntryTest, OfTwoZonesTouchedTogetherOnlyTheFirstFires) {
    rt::GameObject* player = arrive();
    auto* a = rt::instance_create<qm::enc_gary>(player->x - 10, player->y - 10);
    auto* b = rt::instance_create<qm::enc_bbomb>(player->x - 10, player->y - 10);
    a->image_xscale = a->image_yscale = b->image_xscale = b->image_yscale = 2;
    step();
    EXPECT_EQ(qm::global.battlename, "小刺头");
    EXPECT_EQ(qm::global.flag[452], 1);
    EXPECT_EQ(qm::global.flag[456], 0);
    EXPECT_EQ(rt::instance_number<qm::obj_battlewarning>(), 1);
}

TEST_F(EntryTest, TheTransitionFlashesThreeTimesThenTheHeartFalls) {
    rt::GameObject* player = arrive();
    qm::fight("小毛茸");
    EXPECT_EQ(qm::global.nextroom, qm::room_mines2);
    // screenoff by frame after the call (1 black with the heart, 0 the room, 2 black)
    const std::vector<std::pair<int, double>> want = {{1, 1}, {2, 0}, {4, 0}, {5, 1}, {7, 0}, {10, 1},
                                                      {12, 0}, {16, 0}, {17, 2}};
    int frame = 0;
    // The table holds frames counted from the call, so each round steps only the difference: from
    // 2 to 4 is two steps, from 12 to 16 is four. A new entry must keep the frames rising.
    for (auto [at, screenoff] : want) {
        step(at - frame);
        frame = at;
        auto* t = rt::instance_first<qm::obj_battletransition>();
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->screenoff, screenoff) << "frame " << at;
    }
    // The heart starts where the small heart was drawn and drops toward the
    // view's lower left corner at 7 px a frame.
    auto* fall = rt::instance_first<qm::obj_battlefall>();
    ASSERT_NE(fall, nullptr);
    EXPECT_EQ(fall->xstart, player->x - 6);
    EXPECT_EQ(fall->ystart, player->y - 8);
    // The distance is measured along the line of the fall, not per axis, so 7 after one frame and
    // 14 after two fix the speed whatever the angle. The two comparisons further down then fix the
    // direction; y grows downward.
    EXPECT_NEAR(rt::point_distance(fall->xstart, fall->ystart, fall->x, fall->y), 7, 1e-9);  // its first frame
    step();
    frame += 1;
    EXPECT_NEAR(rt::point_distance(fall->xstart, fall->ystart, fall->x, fall->y), 14, 1e-9);
    EXPECT_LT(fall->x, fall->xstart);
    EXPECT_GT(fall->y, fall->ystart);
    // 18 frames have passed by now, so the room must change 34 frames later to make 52. With the
    // 18 frames that the warning stands first, that is the 70 the end-to-end test expects between
    // the warning and the battle room.
    const int more = stepUntil([&] { return e.room() == qm::room_battle; }, 60);
    EXPECT_EQ(frame + more, 52);
    EXPECT_EQ(qm::global.nextpos, "Battle");
    EXPECT_EQ(qm::global.move, 1);
}

TEST_F(EntryTest, TheWarningPausesTheMusicAndStandsOverThePlayer) {
    rt::GameObject* player = arrive();
    int music = rt::audio_play_sound(rt::sound_find("mus_battle"), 10, true);
    qm::start_battle_with_warning("小毛茸");
    auto* w = rt::instance_first<qm::obj_battlewarning>();
    EXPECT_EQ(w->x, player->x);
    // Subtracting the sprite's y offset gives the top edge of the player's picture; the mark
    // stands 4 pixels above that.
    EXPECT_EQ(w->y, player->y - player->sprite_yoffset() - 4);
    EXPECT_TRUE(rt::audio_is_paused(music));
    // The warning lives 18 frames: it is still there on its last picture after 17, and the next
    // frame swaps it for the transition.
    step(17);
    EXPECT_EQ(w->image_index, 6);
    EXPECT_FALSE(rt::instance_exists<qm::obj_battletransition>());
    step();
    EXPECT_FALSE(rt::instance_exists<qm::obj_battlewarning>());
    EXPECT_TRUE(rt::instance_exists<qm::obj_battletransition>());
}

TEST_F(EntryTest, AStartleShowsTheWarningWithNoBattle) {
    struct Case {
        bool second;
        bool pauses;
    };
    for (const Case& c : std::vector<Case>{{false, true}, {true, false}}) {
        arrive();
        int music = rt::audio_play_sound(rt::sound_find("mus_battle"), 10, true);
        // Both kinds are handled through a pointer to the first, from which the second derives.
        // They are made at -20, -20, and the next step must move them to xfirst and yfirst.
        qm::obj_falsewarning* w = c.second ? rt::instance_create<qm::obj_falsewarning2>(-20, -20)
                                           : rt::instance_create<qm::obj_falsewarning>(-20, -20);
        EXPECT_EQ(rt::audio_is_paused(music), c.pauses);
        w->xfirst = 50;
        w->yfirst = 60;
        step();
        EXPECT_EQ(w->x, 50);
        EXPECT_EQ(w->y, 60);
        // With the step above this makes 18 frames, as long as the real warning stands, but no
        // transition may follow.
        step(17);
        EXPECT_FALSE(rt::instance_exists<qm::obj_falsewarning>());
        EXPECT_FALSE(rt::instance_exists<qm::obj_battletransition>());
        EXPECT_EQ(rt::audio_is_paused(music), c.pauses);  // nothing resumes it
        // Ends this case's music, paused or not, before the next case starts its own.
        rt::audio_stop_all();
    }
}

}  // namespace battle_test
