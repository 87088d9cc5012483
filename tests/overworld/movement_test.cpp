// Walking, running, the wall tests, corner pieces, webs and ice, each case
// in a room of its own.
#include "battle/legacy_encounter.h"
#include "core/globals.h"
#include "core/room_table.h"
#include "core/writer_link.h"
#include "overworld/solids.h"
#include "tests/overworld/fixture.h"

namespace ow_test {
namespace {

using qm::global;

class Movement : public OverworldTest {};

// The player's feet box is 12 x 8 at (4, 22) of its 20 x 30 sprite; a
// player at (100, 100) stands with its feet on y 122..130.
TEST_F(Movement, StepsAndFacingsByKeysAndWalls) {
    struct Case {
        const char* what;
        std::vector<Piece> pieces;
        double facing;
        std::vector<int> keys;
        int frames;
        double dx, dy, facingAfter;
        bool animating;
    };
    const std::vector<Case> cases = {
        {"walking", {}, 270, {kRight}, 10, 30, 0, 0, true},
        {"running with Shift", {}, 270, {kShift, kRight}, 10, 40, 0, 0, true},
        {"running with X", {}, 270, {kX, kRight}, 10, 40, 0, 0, true},
        {"walking in a web", {{"obj_spiderweb", 90, 110}}, 0, {kRight}, 10, 10, 0, 0, true},
        {"running in a web", {{"obj_spiderweb", 90, 110}}, 0, {kShift, kRight}, 10, 20, 0, 0, true},
        {"up and down in the open", {}, 270, {kUp, kDown}, 10, 0, -30, 90, true},
        // Down only while up is blocked: one step down frees the way up again.
        {"up and down under a wall", {wall(80, 100, 60, 20)}, 90, {kUp, kDown}, 1, 0, 3, 270, true},
        {"pressing left against a wall", {wall(84, 100, 20, 40)}, 270, {kLeft}, 5, 0, 0, 180, false},
        {"diagonal into a corner", {wall(75, 70, 20, 70), wall(70, 93, 80, 20)}, 270, {kUp, kLeft}, 5, -9, -9, 135,
         true},
        {"an upper-left corner piece", {{"obj_sul", 60, 40, {{"width", "60"}, {"height", "80"}}}}, 90, {kUp}, 5, 15,
         -15, 90, true},
        {"a lower-right corner piece", {{"obj_sdr", 110, 110, {{"width", "60"}, {"height", "60"}}}}, 0, {kRight}, 5,
         15, -15, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        enter(buildRoom(100, 100, c.pieces));
        placePlayer(100, 100, c.facing);
        hold(c.keys, c.frames);
        EXPECT_DOUBLE_EQ(player().x - 100, c.dx);
        EXPECT_DOUBLE_EQ(player().y - 100, c.dy);
        EXPECT_EQ(player().direction(), c.facingAfter);
        // The last frame held the keys: a player who walked into a wall walks on the spot.
        EXPECT_EQ(player().image_speed > 0, c.animating);
    }
}

// Walking back from a wall with both keys held counts one more frame into
// the older random encounter.
TEST_F(Movement, WalkingBackFromAWallCountsTwiceForTheOlderEncounter) {
    struct Case {
        const char* what;
        std::vector<Piece> pieces;
        std::vector<int> keys;
        double counted;
    };
    const std::vector<Case> cases = {
        {"up and down under a wall", {wall(80, 100, 60, 20)}, {kUp, kDown}, 2},
        {"left and right beside a wall", {wall(84, 100, 20, 40)}, {kLeft, kRight}, 2},
        {"up and down in the open", {}, {kUp, kDown}, 1},
        {"up against a wall", {wall(80, 100, 60, 20)}, {kUp}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Piece> pieces = c.pieces;
        pieces.push_back({"enc_random", 0, 0});
        enter(buildRoom(100, 100, pieces));
        placePlayer(100, 100, 270);
        auto* enc = rt::instance_first<qm::enc_random>();
        ASSERT_NE(enc, nullptr);
        const double before = enc->counter;
        hold(c.keys, 1);
        EXPECT_EQ(enc->counter - before, c.counted);
    }
}

TEST_F(Movement, NoRunningInTheTwoDarkRoomsAfterTheFall) {
    // From the marker of the east door west, and from the west door's east.
    struct Case {
        int room;
        int key;
        double dx;
    };
    global.flag[7] = 2;  // the talk after the fall is over
    for (const Case& c : {Case{qm::room_mines9, kLeft, -15}, Case{qm::room_mines10, kRight, 15},
                          Case{qm::room_mines11, kLeft, -20}}) {
        SCOPED_TRACE(c.room);
        enter(c.room, "A");
        const double x0 = player().x;
        hold({kShift, c.key}, 5);
        EXPECT_DOUBLE_EQ(player().x - x0, c.dx);
    }
}

TEST_F(Movement, ShiftShowsTheRunningSpriteWhileHeldButTheHeldPlayerStays) {
    enter(buildRoom(100, 100, {}));
    placePlayer(100, 100, 0);
    global.move = 0;
    hold({kShift, kRight}, 3);
    EXPECT_EQ(player().x, 100);
    EXPECT_EQ(player().sprite_index, int(player().rr));
    EXPECT_EQ(global.sp, 4);
}

TEST_F(Movement, CornerPiecesShiftThePlayerEvenWhileATextBoxHoldsIt) {
    enter(buildRoom(100, 100, {{"obj_sul", 60, 40, {{"width", "60"}, {"height", "100"}}}}));
    placePlayer(100, 100, 90);
    global.msc = 0;
    global.msg[0] = "* 等 一 下 。/%";
    global.msg[1] = "%%%";
    qm::writer_create(0, 0);
    hold({kUp}, 4);
    EXPECT_EQ(player().x, 112);
    EXPECT_EQ(player().y, 100);  // held: no step of its own
}

// A scene's special animation runs while the player is frozen and ends by
// itself, turning the player so that the walking sprites come back.
TEST_F(Movement, TheEndOfASpecialAnimationTurnsThePlayer) {
    struct Case {
        const char* sprite;
        double facing;
        bool sound;
    };
    for (const Case& c : {Case{"spr_player_punch", 90, true}, Case{"spr_player_legpunch", 270, true},
                          Case{"spr_player_scared", 90, false}, Case{"spr_player_flip", 90, false}}) {
        SCOPED_TRACE(c.sprite);
        enter(buildRoom(100, 100, {}));
        static std::vector<std::string> started;
        started.clear();
        e.audio.setOnStart([](void*, const std::string& name) { started.push_back(name); }, nullptr);
        global.cutscene = 1;
        global.move = 0;
        placePlayer(100, 100, 45);
        player().sprite_index = rt::sprite_find(c.sprite);
        player().image_speed = 0.5;
        step(20);
        EXPECT_EQ(player().direction(), c.facing);
        EXPECT_EQ(player().image_speed, 0);
        EXPECT_EQ(std::count(started.begin(), started.end(), "snd_damage"), c.sound ? 1 : 0);
        global.cutscene = 0;
        global.move = 1;
        step();
        EXPECT_EQ(player().sprite_index, int(c.facing == 90 ? player().b : player().f));
    }
}

TEST_F(Movement, IceSlidesInTheFacingUntilOffAndKeepsIt) {
    enter(buildRoom(100, 60, {{"obj_ice", 80, 100, {{"width", "100"}, {"height", "100"}}}}));
    placePlayer(150, 60, 225);
    hold({kDown}, 1);  // one step down onto the ice, facing down and left
    placePlayer(150, 75, 225);
    const double y0 = 75;
    step(5);
    EXPECT_EQ(player().onice, 1);
    EXPECT_DOUBLE_EQ(player().x, 150 - 15);
    EXPECT_DOUBLE_EQ(player().y, y0 + 15);
    step(60);
    EXPECT_EQ(player().onice, 0);
    EXPECT_EQ(player().direction(), 225);
    EXPECT_EQ(player().hspeed(), 0);
    EXPECT_EQ(player().vspeed(), 0);
}

// Ice that ends at a wall, and a corner piece pressed into one, must not
// leave the player inside the rock. The slide and the shift move the player
// without a wall test, so a frame may end inside; the next one starts where
// the player last stood free (which battlex/battley record at every start).
TEST_F(Movement, SlidesAndCornerShiftsNeverLeaveThePlayerInAWall) {
    auto startsInWall = [&] {
        return rt::place_meeting<qm::par_solid>(player(), global.battlex, global.battley);
    };
    enter(buildRoom(100, 100, {{"obj_ice", 40, 100, {{"width", "200"}, {"height", "60"}}}, wall(200, 60, 60, 140)}));
    placePlayer(100, 100, 0);
    for (int i = 0; i < 40; ++i) {
        step();
        ASSERT_FALSE(startsInWall()) << "frame " << i;
    }
    hold({kLeft}, 1);  // away from the wall: the slide turns back across the ice
    step(70);
    EXPECT_FALSE(player().wallAt(0, 0));
    EXPECT_EQ(player().onice, 0);
    EXPECT_LT(player().x, 40);

    enter(buildRoom(100, 100, {wall(40, 60, 64, 100), {"obj_sur", 100, 40, {{"width", "40"}, {"height", "60"}}}}));
    placePlayer(100, 100, 90);
    e.input.keyDown(kUp);
    for (int i = 0; i < 20; ++i) {
        step();
        ASSERT_FALSE(startsInWall()) << "frame " << i;
    }
    e.input.keyUp(kUp);
    step(2);
    EXPECT_FALSE(player().wallAt(0, 0));
}

}  // namespace
}  // namespace ow_test
