// The minecart ride: the cart that starts it, the ride's timeline with the
// player held throughout, the three aftermaths with Zivad's bouncing cart and
// the fall, and Kestrin's talk where they land.
#include <cmath>

#include "chapter1/minecart_fell.h"
#include "chapter1/minecart_ride.h"
#include "chapter1/minecart_riders.h"
#include "chapter1/minecart_scenery.h"
#include "chapter1/props.h"
#include "core/globals.h"
#include "core/room_table.h"
#include "core/writer_link.h"
#include "dialogue/obj_writer.h"
#include "scenes/scene_texts.h"
#include "shell/fades.h"
#include "tests/overworld/fixture.h"

namespace ow_test {
namespace {

using qm::global;

// Sets up a stage of the ride in global, lets OverworldTest enter the room, and then advances the
// game frame by frame to compare texts, sounds, scenery and the player's position. global.flag[7]
// picks the stage, so the tests set it before enter(): 1 or 3 for an aftermath, 3 for the landing,
// 2 once that is over. Text boxes pace the scenes: untilBox() waits for one, pageTo() and
// closeText() move through it, and a fixed number of steps then gives the next event time to come.
class Minecart : public OverworldTest {
protected:
    bool playing(const char* sound) { return rt::audio_is_playing(rt::sound_find(sound)); }
    qm::OBJ_WRITER* writer() { return rt::instance_first<qm::OBJ_WRITER>(); }
    // Frames until a box is open, at most `limit`.
    int untilBox(int limit) {
        // Gives 0 if a box is already open and `limit` if none came in time. A result equal to
        // `limit` does not say whether the last step opened one, so tests that read on assert
        // writer_exists() afterwards.
        int n = 0;
        for (; n < limit && !qm::writer_exists(); ++n) step();
        return n;
    }
    // Pages the open box on until it shows `page`.
    void pageTo(int page) {
        // stringno counts pages from 0. The writer is looked up anew on each round because a press
        // can close the box, and the 60 rounds keep a box that never reaches `page` from hanging
        // the test.
        for (int i = 0; i < 60 && writer() && writer()->stringno < page; ++i) {
            press(kX);
            step();
            press(kZ);
            step();
        }
    }
};

// The cart of room_mines7 stands at (260, 102), where the rock of its tunnel
// begins. The player's feet are 4 to 16 px right of its x; walking in 3 px
// steps from the door's marker (x 20) he stops against the rock at x 242.
TEST_F(Minecart, TheCartStartsTheRideOnlyFromItsLeftFacingIt) {
    struct Case {
        const char* where;
        double x, y, facing;
        bool rides;
    };
    // With the feet 4 to 16 px right of x, x 244 puts them at 248 to 260, right up to the cart. At
    // x 242 they end at 258, 2 px short, which must still start the ride; at x 236 they end at
    // 252, 8 px short, which must not.
    const std::vector<Case> cases = {
        {"left, facing right", 244, 100, 0, true},
        {"walked up to the rock", 242, 100, 0, true},
        {"left, facing up", 244, 100, 90, false},
        {"two steps left", 236, 100, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        // The reset comes before enter(), so that the room is built from a fresh state and not
        // from what the previous case left behind.
        global = qm::GameGlobals{};
        enter(qm::room_mines7, "B");
        placePlayer(c.x, c.y, c.facing);
        step();
        press(kZ);
        // The same 30 frames serve both outcomes: long enough for the room to change, and a fair
        // wait before saying that it did not.
        step(30);
        EXPECT_EQ(rt::room() == qm::room_mines8, c.rides);
    }
}

TEST_F(Minecart, AfterTheRideTheOldRailsHaveNeitherTheCartNorKestrin) {
    global.flag[7] = 2;
    enter(qm::room_mines7, "B");
    EXPECT_TRUE(instances_of("obj_minecartride_start").empty());
    EXPECT_TRUE(instances_of("obj_kestrin_5").empty());
    EXPECT_TRUE(instances_of("obj_interactregular").empty());
}

TEST_F(Minecart, TheFirstRideTalksSlowsDownHearsTheWarningAndMeetsZivadWithThePlayerHeld) {
    enter(qm::room_mines8, "Null", 270, false);
    const double px = player().x, py = player().y;
    e.input.keyDown(kRight);  // the player tries to walk and to open the menu all along
    EXPECT_GE(untilBox(200), 89);
    EXPECT_EQ(global.msg[4], qm::scene_text("ride.name")[4]);
    closeText();
    EXPECT_GE(untilBox(200), 85);  // the pause
    EXPECT_EQ(global.msg[25], qm::scene_text("ride.long")[25]);
    closeText();
    auto* env = rt::instance_first<qm::obj_minecart_env>();
    // Closing the box and starting to brake need not fall on the same frame, so this waits up to
    // 10 frames for the brake.
    for (int i = 0; i < 10 && env->slowdown != 1; ++i) step();
    // speed_mul drops from 1 by 0.025 a frame, which makes 40 frames to a standstill. If it reads
    // 0.95 here, 0.05 / 0.025 gives 2 frames already gone, and the loop below must count the other
    // 38. Rounding removes the floating-point remainder.
    const double already = std::round((1 - env->speed_mul) / 0.025);  // frames slowed while the box closed
    int frames = 0;
    // The limit of 60 lies above the 40 expected, so a brake that is too slow fails the count
    // instead of looping on.
    for (; frames < 60 && env->speed_mul > 0; ++frames) step();
    EXPECT_EQ(frames + already, 40);
    step(10);
    EXPECT_EQ(env->speed_mul, 0);  // never below
    ASSERT_TRUE(qm::writer_exists());
    closeText();
    step(2);
    EXPECT_TRUE(playing("mus_cartwarn"));
    EXPECT_FALSE(playing("mus_cart"));
    EXPECT_GT(rt::instance_first<qm::obj_scartinacart>()->image_alpha, 0);
    step(31);
    EXPECT_EQ(global.battlename, "丝枷特");
    EXPECT_FALSE(instances_of("obj_battletransition").empty());
    EXPECT_EQ(player().x, px);
    EXPECT_EQ(player().y, py);
    EXPECT_EQ(global.move, 0);
    EXPECT_TRUE(instances_of("obj_CMenu").empty());
    e.input.keyUp(kRight);
}

TEST_F(Minecart, EachAftermathSpeaksFirstBouncesZivadsCartOnItsPageAndFalls) {
    struct Case {
        const char* what;
        double flag7, killed;
        const char* text;
        double facechoice, typer;
        int bounceAt;
    };
    // The first two cases share flag 7 at 1, and boss_defeat[0] alone tells them apart; the hurt
    // case has its own value, 3. bounceAt is a page number counted from 0.
    const std::vector<Case> cases = {
        {"spared unhurt", 1, 0, "ride.unhurt", 1, 9.5, 4},
        {"killed", 1, 1, "ride.killed", 1, 9.5, 5},
        {"hurt, then spared", 3, 0, "ride.hurt", 3, 5, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        global = qm::GameGlobals{};
        global.flag[7] = c.flag7;
        global.boss_defeat[0] = c.killed;
        enter(qm::room_mines8, "Null", 270, false);
        untilBox(60);
        ASSERT_TRUE(qm::writer_exists());
        const auto& pages = qm::scene_text(c.text);
        EXPECT_EQ(global.msg[0], pages[0]);
        EXPECT_EQ(global.msg[pages.size() - 1], pages.back());
        EXPECT_EQ(global.facechoice, c.facechoice);
        EXPECT_EQ(global.typer, c.typer);
        auto* zivad = rt::instance_first<qm::obj_jumpingscart>();
        ASSERT_NE(zivad, nullptr);
        EXPECT_TRUE(instances_of("obj_scartinacart").empty());
        // The picture's number equals the kill flag: 0 for a living Zivad, 1 for a dead one.
        EXPECT_EQ(zivad->image_index, c.killed);

        // Stopping one page early proves that the bounce waits for its page. For the first case,
        // page 3 must leave jumping at 0 and page 4 must set it to 1.
        pageTo(c.bounceAt - 1);
        step(2);
        EXPECT_EQ(zivad->jumping, 0);
        pageTo(c.bounceAt);
        step(2);
        EXPECT_EQ(zivad->jumping, 1);
        bool rang = false, shook = false;
        // The clang and the shake are passing events, so they are collected over 40 frames instead
        // of being looked for on one exact frame. An offset on either axis counts as a shake.
        for (int i = 0; i < 40; ++i) {
            step();
            rang = rang || playing("snd_metalhit");
            shook = shook || rt::engine().view().xport != 0 || rt::engine().view().yport != 0;
        }
        EXPECT_TRUE(rang);
        EXPECT_TRUE(shook);
        if (c.killed == 1) {
            EXPECT_EQ(zivad->image_index, 1);  // drawn lying still at its rest height
        }

        closeText();
        step(2);
        for (auto* t : e.all<qm::obj_oldtorch>()) EXPECT_EQ(t->fall, 1);
        for (auto* r : e.all<qm::obj_cody_static>()) EXPECT_EQ(r->fall, 1);
        step(40);
        // The marker must be set ahead of the room change; it is the one by which the landing test
        // enters room_mines9.
        EXPECT_EQ(global.nextpos, "B");
        step(40);
        EXPECT_EQ(rt::room(), qm::room_mines9);
    }
}

TEST_F(Minecart, AShakeEndsWithTheViewBackInPlace) {
    global.flag[7] = 1;
    enter(qm::room_mines8, "Null", 270, false);
    auto* zivad = rt::instance_first<qm::obj_jumpingscart>();
    // Fires the cart's alarm directly, which spares paging to the bounce. An offset left in the
    // view afterwards would keep the whole picture displaced.
    zivad->alarm[0] = 1;
    step(10);
    EXPECT_EQ(rt::engine().view().xport, 0);
    EXPECT_EQ(rt::engine().view().yport, 0);
}

TEST_F(Minecart, WhereTheyLandKestrinTalksOnceThenOnlyHerLastPageAndLaterSheIsGone) {
    global.flag[7] = 3;
    enter(qm::room_mines9, "B", 270, false);
    untilBox(60);
    ASSERT_TRUE(qm::writer_exists());
    EXPECT_EQ(player().direction(), 90);
    // The talk itself moves the flag from 3 to 2, the value with which room_mines7 is built
    // without the cart and Kestrin.
    EXPECT_EQ(global.flag[7], 2);
    const auto& pages = qm::scene_text("ride.fell");
    EXPECT_EQ(global.msg[5], pages[5]);
    closeText();

    // Going out and back builds room_mines9 again, now with flag 7 at 2, so no box may open by
    // itself.
    enter(qm::room_mines10, "A");
    enter(qm::room_mines9, "A");
    step(30);
    EXPECT_FALSE(qm::writer_exists());
    auto* talk = rt::instance_first<qm::obj_minecart_fell>();
    // The y is the object's y plus the height of its box, less 21: at y 100 with a box 20 high the
    // player stands at 99, facing up.
    placePlayer(talk->x + 10, talk->y + talk->bbox().bottom - talk->bbox().top - 21, 90);
    step();
    press(kZ);
    ASSERT_TRUE(qm::writer_exists());
    // The sixth page of the first talk is now the opening page of the repeat.
    EXPECT_EQ(global.msg[0], pages[5]);

    // Flag 8 has to be set before the room is entered again, because the checks below look at what
    // the new visit creates.
    global.flag[8] = 1;
    closeText();
    enter(qm::room_mines10, "A");
    enter(qm::room_mines9, "A");
    EXPECT_TRUE(instances_of("obj_minecart_fell").empty());
    EXPECT_TRUE(instances_of("obj_kestrin_6").empty());
}

}  // namespace
}  // namespace ow_test
