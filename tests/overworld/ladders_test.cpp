// Ladders out of a room (with and without the climbing figure), the in-room
// ladders of the shaft, and the lift to the office.
#include "core/globals.h"
#include "core/room_table.h"
#include "core/writer_link.h"
#include "overworld/ladders.h"
#include "overworld/menu.h"
#include "overworld/solids.h"
#include "overworld/travel.h"
#include "shell/fades.h"
#include "tests/overworld/fixture.h"

namespace ow_test {
namespace {

using qm::global;

class Ladders : public OverworldTest {
protected:
    template <class T>
    T& exitOf(const std::string& letter) {
        for (T* l : e.all<T>())
            if (l->index == letter) return *l;
        throw std::runtime_error("no exit " + letter);
    }
    qm::obj_ladder_stairs& endAt(double x, double y) {
        for (auto* l : e.all<qm::obj_ladder_stairs>())
            if (l->x == x && l->y == y) return *l;
        throw std::runtime_error("no ladder end there");
    }
    qm::obj_player_ladderclimb* figure() { return rt::instance_first<qm::obj_player_ladderclimb>(); }
    bool blocked(double x, double y) { return rt::place_meeting<qm::par_solid>(player(), x, y); }
    // Whether the player walks straight from y1 to y2 at x without a wall between.
    bool sameFloor(double x, double y1, double y2) {
        for (double y = std::min(y1, y2); y <= std::max(y1, y2); ++y)
            if (blocked(x, y)) return false;
        return true;
    }
    // Where the player stands to face the area `o` from above or from below
    // on free floor: his y, and the facing; false where neither is free.
    bool standBeside(const rt::GameObject& o, double& py, double& facing) {
        const double above = o.bbox_top() - 31, below = o.bbox_bottom() - 21;
        if (!blocked(o.x, above)) {
            py = above;
            facing = 270;
        } else if (!blocked(o.x, below)) {
            py = below;
            facing = 90;
        } else {
            return false;
        }
        return true;
    }
    // The rooms of data/rooms/ that place an instance of `type`, with the
    // places of those instances.
    std::vector<std::pair<int, std::vector<std::pair<double, double>>>> placing(const std::string& type) {
        std::vector<std::pair<int, std::vector<std::pair<double, double>>>> out;
        for (int r = 0; r < e.roomCount(); ++r) {
            const rt::RoomDef* def = e.roomDef(r);
            if (!def || def->file.empty()) continue;
            std::vector<std::pair<double, double>> at;
            for (const rt::PlacedInstance& p : def->instances)
                if (p.type == type) at.emplace_back(p.x, p.y);
            if (!at.empty()) out.emplace_back(r, at);
        }
        return out;
    }
    // Runs the climb that has begun to its end: whether the figure climbed
    // toward `toY` from `fromY` all along, and showed at least one step.
    void climbTo(double fromY, double toY) {
        ASSERT_NE(figure(), nullptr);
        EXPECT_EQ(figure()->vspd, toY > fromY ? 4 : -4);
        int steps = 0;
        for (int f = 0; f < 400 && figure(); ++f) {
            steps = figure()->steps;
            step();
        }
        EXPECT_EQ(figure(), nullptr);
        EXPECT_GE(steps, 1);
        EXPECT_TRUE(player().visible);
        EXPECT_EQ(global.move, 1);
        EXPECT_FALSE(blocked(player().x, player().y));
    }
    void leaveRoom(int from) {
        for (int i = 0; i < 30 && e.room() == from; ++i) step();
        settle();
    }
};

TEST_F(Ladders, ClimbingUpOutOfTheDeepMinesShowsTheFigureWhileTheRoomFades) {
    enter(qm::room_mines13, "A", 90);
    step();
    closeText();  // Kestrin's talk on entry
    auto& ladder = exitOf<qm::obj_ladders>("A");
    const double py = player().y;
    press(kZ);
    ASSERT_NE(figure(), nullptr);
    EXPECT_FALSE(player().visible);
    EXPECT_EQ(ladder.ontop, 0);
    EXPECT_EQ(figure()->x, ladder.x + ladder.sprite_width() / 2);
    EXPECT_EQ(figure()->y, py - 20);
    EXPECT_EQ(figure()->vspd, -4);
    EXPECT_TRUE(rt::instance_exists<qm::obj_fadeout>());
    step(4);
    EXPECT_EQ(figure()->y, py - 20);
    step();
    EXPECT_EQ(figure()->y, py - 24);
    step(5);
    EXPECT_EQ(figure()->y, py - 28);
    EXPECT_EQ(figure()->sprite_index, rt::sprite_find("spr_player_climb_up"));
    leaveRoom(qm::room_mines13);
    EXPECT_EQ(e.room(), qm::room_mines14);
    EXPECT_EQ(player().x, qm::find_marker("A")->x);
    EXPECT_TRUE(player().visible);
}

TEST_F(Ladders, TheLadderUpToTheOldRailsIsTakenWithoutTheFigure) {
    enter(qm::room_mines15, "C", 90);
    press(kZ);
    EXPECT_EQ(figure(), nullptr);
    EXPECT_TRUE(player().visible);
    leaveRoom(qm::room_mines15);
    EXPECT_EQ(e.room(), qm::room_mines7);
}

TEST_F(Ladders, TheShaftsLaddersCarryThePlayerToTheOtherEnd) {
    enter(qm::room_mines14, "A");
    // The ladder at x 190: its lower end sends the player up to (190, 140).
    auto& lower = endAt(190, 210);
    placePlayer(190, lower.bbox_bottom() - 22, 90);
    const double py = player().y;
    press(kZ);
    EXPECT_EQ(player().x, 190);
    EXPECT_EQ(player().y, 140);
    EXPECT_FALSE(player().visible);
    EXPECT_EQ(global.move, 0);
    ASSERT_NE(figure(), nullptr);
    EXPECT_EQ(figure()->y, py - 20);
    int frames = 0;
    while (figure() && frames < 200) {
        step();
        ++frames;
    }
    EXPECT_EQ(figure(), nullptr);
    EXPECT_TRUE(player().visible);
    EXPECT_EQ(global.move, 1);
    EXPECT_LE(frames, 60);

    // From the top of it, facing down, back to the bottom.
    auto& upper = endAt(190, 200);
    placePlayer(190, upper.bbox_top() - 30, 270);
    step();
    press(kZ);
    EXPECT_EQ(player().y, 200);
    ASSERT_NE(figure(), nullptr);
    EXPECT_EQ(figure()->vspd, 4);
    step(40);
    EXPECT_EQ(figure(), nullptr);
    EXPECT_TRUE(player().visible);
}

TEST_F(Ladders, AShaftLadderIsNotUsedFromBeside) {
    enter(qm::room_mines14, "A");
    auto& lower = endAt(190, 210);
    placePlayer(lower.bbox_left() - 16, lower.bbox_top() - 22 + 3, 0);
    press(kZ);
    EXPECT_EQ(figure(), nullptr);
    EXPECT_TRUE(player().visible);
}

// Whichever side of a ladder end the player pressed from, the climb goes to
// the end's other place and is over after a bounded number of steps.
TEST_F(Ladders, AClimbAlwaysGoesTowardTheOtherEndAndEnds) {
    struct Case {
        const char* what;
        double nextY;
        double vspd;
    };
    for (const Case& c : {Case{"the other end lies below a player standing under the end", 220, 4},
                          Case{"a far end", 2000, 4}}) {
        SCOPED_TRACE(c.what);
        enter(buildRoom(100, 130, {{"obj_ladder_stairs", 100, 100, {{"width", "20"}, {"height", "10"},
                                                                    {"next_x", "100"}, {"next_y", std::to_string(c.nextY)}}}},
                        320, 2400));
        placePlayer(100, 110 - 22, 90);  // right below the end, facing it
        const double dist = std::abs(c.nextY - (player().y - 20));
        press(kZ);
        ASSERT_NE(figure(), nullptr);
        EXPECT_EQ(figure()->vspd, c.vspd);
        int frames = 0;
        while (figure() && frames < 5000) {
            step();
            ++frames;
        }
        EXPECT_LE(frames, (dist / 4 + 10) * 5);
        EXPECT_EQ(global.move, 1);
        EXPECT_TRUE(player().visible);
        EXPECT_EQ(player().y, c.nextY);
    }
}

// Every in-room ladder of every room, from each of its ends: the figure
// climbs the way the player goes and sets him down on free floor, from where
// walking back to the ladder and Confirm take him down (or up) again.
TEST_F(Ladders, EveryInRoomLadderOfEveryRoomIsClimbedBothWays) {
    int ends = 0;
    for (const auto& [room, places] : placing("obj_ladder_stairs")) {
        for (const auto& [ex, ey] : places) {
            SCOPED_TRACE(e.roomDef(room)->name + " end at " + std::to_string(int(ex)) + "," + std::to_string(int(ey)));
            enter(room);
            auto& end = endAt(ex, ey);
            double py = 0, facing = 0;
            ASSERT_TRUE(standBeside(end, py, facing)) << "no floor beside the end";
            placePlayer(ex, py, facing);
            const double nx = end.next_x, ny = end.next_y;
            press(kZ);
            climbTo(py, ny);
            EXPECT_EQ(player().x, nx);
            EXPECT_EQ(player().y, ny);

            // Back the way he came: toward the ladder, Confirm until it climbs.
            const int toward = ny < py ? kDown : kUp;
            e.input.keyDown(toward);
            double from = player().y;
            for (int f = 0; f < 120 && !figure(); ++f) {
                from = player().y;
                press(kZ);
                if (!figure()) step();
            }
            e.input.keyUp(toward);
            climbTo(from, py);
            EXPECT_TRUE(sameFloor(ex, player().y, py)) << "back at y " << player().y << ", from " << py;
            ++ends;
        }
    }
    EXPECT_GE(ends, 8);
}

// A ladder out of a room in the deep mines: the figure starts on the
// ladder's side of the player and climbs away from the floor he stood on.
TEST_F(Ladders, EveryLadderOutOfTheDeepMinesClimbsTheWayThePlayerGoes) {
    global.flag[25] = 1;  // the boat ride taken: the dock's ladders up the bank stay
    int figures = 0;
    for (const auto& [room, places] : placing("obj_ladders")) {
        for (const auto& [lx, ly] : places) {
            SCOPED_TRACE(e.roomDef(room)->name + " ladder at " + std::to_string(int(lx)) + "," + std::to_string(int(ly)));
            enter(room);
            step();
            if (qm::writer_exists()) closeText();  // Kestrin's talk on entry
            qm::obj_ladders* ladder = nullptr;
            for (auto* l : e.all<qm::obj_ladders>())
                if (l->x == lx && l->y == ly) ladder = l;
            ASSERT_NE(ladder, nullptr);
            double py = 0, facing = 0;
            if (!standBeside(*ladder, py, facing)) continue;  // one used from beside or standing on it
            placePlayer(lx + ladder->sprite_width() / 2 - 10, py, facing);
            press(kZ);
            EXPECT_TRUE(rt::instance_exists<qm::obj_fadeout>());
            if (!figure()) continue;
            ++figures;
            const bool up = facing == 90;
            EXPECT_EQ(figure()->vspd, up ? -4 : 4);
            EXPECT_EQ(figure()->y, py + (up ? -20 : 20));
        }
    }
    EXPECT_GE(figures, 4);
}

// With the in-game menu open, Confirm belongs to the menu: a ladder or the
// lift the player faces does not take the same press away with him.
TEST_F(Ladders, WhileTheMenuIsOpenConfirmLeavesTheLaddersAndTheLiftAlone) {
    struct Case {
        const char* what;
        int room;
        std::string letter;
    };
    for (const Case& c : {Case{"the ladder out of room_mines13", qm::room_mines13, "A"},
                          Case{"the lift to the office", qm::room_mines16, "B"},
                          Case{"a ladder of the shaft", qm::room_mines14, "A"}}) {
        SCOPED_TRACE(c.what);
        enter(c.room, c.letter, 90);
        step();
        if (qm::writer_exists()) closeText();  // Kestrin's talk on entry
        if (c.room == qm::room_mines14) placePlayer(190, endAt(190, 210).bbox_bottom() - 22, 90);
        press(kC);
        ASSERT_TRUE(rt::instance_exists<qm::obj_CMenu>());
        press(kDown);
        press(kZ);  // the status page
        step(15);
        EXPECT_EQ(e.room(), c.room);
        EXPECT_FALSE(rt::instance_exists<qm::obj_fadeout>());
        EXPECT_EQ(figure(), nullptr);
        EXPECT_TRUE(player().visible);
        EXPECT_TRUE(rt::instance_exists<qm::obj_CMenu>());
    }
}

TEST_F(Ladders, TheLiftsLeavesSlideApartWhileTheRoomFades) {
    enter(qm::room_mines16, "B", 90);
    step();
    closeText();  // Kestrin's talk on entry
    auto& lift = exitOf<qm::obj_elevatordoor>("B");
    auto offsetOf = [&](double depth) {
        for (const rt::TileLayer& l : e.tileLayers())
            if (l.depth == depth) return l.xoffset;
        return 1e9;
    };
    EXPECT_EQ(offsetOf(qm::obj_elevatordoor::kLeftLeaf), 0);
    press(kZ);
    EXPECT_EQ(lift.offset, 1);
    step(5);
    EXPECT_EQ(offsetOf(qm::obj_elevatordoor::kLeftLeaf), -5);
    EXPECT_EQ(offsetOf(qm::obj_elevatordoor::kRightLeaf), 5);
    leaveRoom(qm::room_mines16);
    EXPECT_EQ(e.room(), qm::room_theoffice);
    EXPECT_EQ(player().x, qm::find_marker("B")->x);
    EXPECT_EQ(player().y, qm::find_marker("B")->y);
}

}  // namespace
}  // namespace ow_test
