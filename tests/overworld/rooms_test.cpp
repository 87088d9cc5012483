// Checks over the room files of the mines and of chapter 2: every room has its file and
// its player, every exit its door or ladder and its marker in the target,
// markers stand one step inside their doors, and from every marker the
// player's collision box can reach every door of its room.
#include <algorithm>
#include <cmath>
#include <deque>
#include <map>

#include "core/globals.h"
#include "core/room_table.h"
#include "overworld/ladders.h"
#include "overworld/solids.h"
#include "overworld/travel.h"
#include "tests/overworld/fixture.h"

namespace ow_test {
namespace {

using qm::global;

// Every way out of a room: doors, ladders and the elevator door, with their letters.
struct Exit {
    std::string letter;
    rt::Box box;
    bool walkInto;  // a door is walked into; the others are used facing them
};

std::vector<Exit> exitsOfRoom() {
    std::vector<Exit> out;
    for (auto* d : rt::engine().all<qm::obj_door>()) out.push_back({d->index, d->bbox(), true});
    for (auto* d : rt::engine().all<qm::obj_ladders>()) out.push_back({d->index, d->bbox(), false});
    for (auto* d : rt::engine().all<qm::obj_elevatordoor>()) out.push_back({d->index, d->bbox(), false});
    return out;
}

std::vector<std::pair<std::string, const rt::GameObject*>> markersOfRoom() {
    std::vector<std::pair<std::string, const rt::GameObject*>> out;
    for (const char* l : {"A", "B", "C", "D", "X"})
        for (const rt::GameObject* m : instances_of(std::string("obj_marker") + l)) out.push_back({l, m});
    return out;
}

bool placesMarker(const rt::RoomDef& def, const std::string& letter) {
    return std::any_of(def.instances.begin(), def.instances.end(),
                       [&](const rt::PlacedInstance& p) { return p.type == "obj_marker" + letter; });
}

double gap(const rt::Box& a, const rt::Box& b) {
    double dx = std::max({0.0, b.left - a.right, a.left - b.right});
    double dy = std::max({0.0, b.top - a.bottom, a.top - b.bottom});
    return std::max(dx, dy);
}

// Where the player can stand in the room: a breadth-first walk of its feet
// box in steps of 3 and 4 px (walking and running) over every wall but the
// story walls that scenes remove, and up and down the in-room ladders.
class Reach {
public:
    explicit Reach(const qm::obj_player& p) : w_(rt::room_width()), h_(rt::room_height()) {
        const rt::Box b = p.bboxAt(0, 0);
        fl_ = int(b.left), ft_ = int(b.top), fr_ = int(b.right), fb_ = int(b.bottom);
        std::vector<uint8_t> px(size_t(w_) * size_t(h_), 0);
        for (auto* s : rt::engine().all<qm::par_solid>()) {
            if (s->is<qm::obj_plotwall>()) continue;
            const rt::Box o = s->bbox();
            for (int y = std::max(0, int(std::floor(o.top))); y < std::min(h_, int(std::ceil(o.bottom))); ++y)
                for (int x = std::max(0, int(std::floor(o.left))); x < std::min(w_, int(std::ceil(o.right))); ++x)
                    px[size_t(y) * size_t(w_) + size_t(x)] = 1;
        }
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x)
                at(x + 1, y + 1) = px[size_t(y) * size_t(w_) + size_t(x)] + at(x, y + 1) + at(x + 1, y) - at(x, y);
    }

    rt::Box feet(int x, int y) const { return {double(x + fl_), double(y + ft_), double(x + fr_), double(y + fb_)}; }
    bool inside(int x, int y) const {
        return x + fl_ >= 0 && y + ft_ >= 0 && x + fr_ <= w_ && y + fb_ <= h_;
    }
    bool free(int x, int y) const {
        if (!inside(x, y)) return true;  // outside counts as open: an escape
        int x0 = x + fl_, y0 = y + ft_, x1 = x + fr_, y1 = y + fb_;
        return at(x1, y1) - at(x0, y1) - at(x1, y0) + at(x0, y0) == 0;
    }

    // Every place reachable from (x, y) without leaving by a door; `escaped`
    // when the walk got out of the room otherwise.
    std::vector<std::pair<int, int>> from(int x, int y, bool& escaped, const std::vector<rt::Box>& doors) const {
        // Places are marked in a grid with a margin round the room, wide
        // enough for every step that starts inside it.
        constexpr int kMargin = 32;
        const int gw = w_ + 2 * kMargin, gh = h_ + 2 * kMargin;
        std::vector<uint8_t> marked(size_t(gw) * size_t(gh), 0);
        std::vector<std::pair<int, int>> seen;
        std::deque<std::pair<int, int>> todo;
        escaped = false;
        auto visit = [&](int nx, int ny) {
            const int gx = nx + kMargin, gy = ny + kMargin;
            if (gx < 0 || gy < 0 || gx >= gw || gy >= gh) {
                escaped = true;
                return;
            }
            uint8_t& m = marked[size_t(gy) * size_t(gw) + size_t(gx)];
            if (m) return;
            m = 1;
            seen.push_back({nx, ny});
            todo.push_back({nx, ny});
        };
        visit(x, y);
        while (!todo.empty()) {
            auto [cx, cy] = todo.front();
            todo.pop_front();
            const rt::Box here = feet(cx, cy);
            if (std::any_of(doors.begin(), doors.end(), [&](const rt::Box& d) { return d.overlaps(here); })) continue;
            if (!inside(cx, cy)) {
                escaped = true;
                continue;
            }
            for (auto [dx, dy] : {std::pair{3, 0}, {-3, 0}, {0, 3}, {0, -3}, {4, 0}, {-4, 0}, {0, 4}, {0, -4}})
                if (free(cx + dx, cy + dy)) visit(cx + dx, cy + dy);
            const rt::Box f = feet(cx, cy);
            for (auto* l : rt::engine().all<qm::obj_ladder_stairs>()) {
                rt::Box b = l->bbox();
                auto moved = [&](double dy) { return rt::Box{b.left, b.top + dy, b.right, b.bottom + dy}.overlaps(f); };
                if (moved(-3) || moved(3)) visit(int(l->next_x), int(l->next_y));
            }
        }
        return seen;
    }

private:
    int& at(int x, int y) { return sums_[size_t(y) * size_t(w_ + 1) + size_t(x)]; }
    int at(int x, int y) const { return sums_[size_t(y) * size_t(w_ + 1) + size_t(x)]; }
    int w_, h_;
    int fl_ = 0, ft_ = 0, fr_ = 0, fb_ = 0;
    std::vector<int> sums_ = std::vector<int>(size_t(w_ + 1) * size_t(h_ + 1), 0);
};

class RoomFiles : public OverworldTest {
protected:
    std::vector<int> mines() const { return between(qm::room_area1, qm::room_minesend); }
    std::vector<int> chapter2() const { return between(qm::room_tundra1, qm::room_forestend); }
    static std::vector<int> between(int first, int last) {
        std::vector<int> out;
        for (int r = first; r <= last; ++r) out.push_back(r);
        return out;
    }

    // The rooms that hold no player: the title card and the boat ride.
    static bool withoutPlayer(int room) { return room == qm::room_minesend || room == qm::room_forest14; }

    void laidOutWithOnePlayer(int room);
    void fillsTheView(int room);
    void exitsHaveDoorsAndTargetMarkers(int room);
    void markersStandInsideTheirDoors(int room);
    void everyExitIsReachedFromEveryMarker(int room);
};

void RoomFiles::laidOutWithOnePlayer(int room) {
    const rt::RoomDef* def = e.roomDef(room);
    ASSERT_NE(def, nullptr);
    SCOPED_TRACE(def->name);
    EXPECT_FALSE(def->file.empty()) << "no room file";
    enter(room);
    EXPECT_EQ(e.room(), room);
    EXPECT_EQ(rt::instance_number<qm::obj_player>(), withoutPlayer(room) ? 0 : 1);
    EXPECT_TRUE(e.view().enabled);
}

// The view never shows past a room's edge: wherever the player stands, the
// screen is filled with the room, with no black band below or beside it.
void RoomFiles::fillsTheView(int room) {
    SCOPED_TRACE(e.roomDef(room)->name);
    enter(room);
    EXPECT_GE(rt::room_width(), e.view().w);
    EXPECT_GE(rt::room_height(), e.view().h);
}

void RoomFiles::exitsHaveDoorsAndTargetMarkers(int room) {
    SCOPED_TRACE(e.roomDef(room)->name);
    enter(room);
    const std::vector<Exit> exits = exitsOfRoom();
    for (char l : std::string("ABCD")) {
        const std::string letter(1, l);
        const int target = int(qm::exit_room(letter));
        const bool used = std::any_of(exits.begin(), exits.end(), [&](const Exit& x) { return x.letter == letter; });
        if (target != room) {
            EXPECT_TRUE(used) << "exit " << letter << " to room " << target << " has no door";
        }
        if (!used) continue;
        const rt::RoomDef* to = e.roomDef(target);
        ASSERT_NE(to, nullptr);
        EXPECT_TRUE(placesMarker(*to, letter)) << to->name << " lacks marker " << letter;
    }
    EXPECT_EQ(qm::global.nextroomX, room);
}

void RoomFiles::markersStandInsideTheirDoors(int room) {
    SCOPED_TRACE(e.roomDef(room)->name);
    enter(room);
    if (rt::instance_number<qm::obj_player>() == 0) return;
    const qm::obj_player& p = player();
    const std::vector<Exit> exits = exitsOfRoom();
    for (auto [letter, m] : markersOfRoom()) {
        SCOPED_TRACE("marker " + letter);
        const rt::Box feet = p.bboxAt(m->x, m->y);
        EXPECT_FALSE(rt::place_meeting<qm::par_solid>(p, m->x, m->y)) << "in a wall";
        double nearest = 1e9;
        for (const Exit& x : exits) {
            EXPECT_FALSE(feet.overlaps(x.box)) << "on the exit " << x.letter;
            if (x.letter == letter) nearest = std::min(nearest, gap(feet, x.box));
        }
        // Markers of arrivals without an exit of their letter (the office) stand anywhere.
        if (nearest < 1e9) {
            EXPECT_LE(nearest, 8) << "far from its exit";
        }
    }
}

void RoomFiles::everyExitIsReachedFromEveryMarker(int room) {
    SCOPED_TRACE(e.roomDef(room)->name);
    enter(room);
    // The ride room's hidden player goes nowhere.
    if (rt::instance_number<qm::obj_player>() == 0 || !player().visible) return;
    const qm::obj_player& p = player();
    Reach reach(p);
    const std::vector<Exit> exits = exitsOfRoom();
    std::vector<std::pair<std::string, std::pair<int, int>>> starts;
    for (auto [letter, m] : markersOfRoom()) starts.push_back({"marker " + letter, {int(m->x), int(m->y)}});
    starts.push_back({"the placed player", {int(p.x), int(p.y)}});
    for (const auto& [what, pos] : starts) {
        SCOPED_TRACE(what);
        bool escaped = false;
        std::vector<rt::Box> doors;
        for (const Exit& x : exits)
            if (x.walkInto) doors.push_back(x.box);
        const auto seen = reach.from(pos.first, pos.second, escaped, doors);
        EXPECT_FALSE(escaped) << "the walk leaves the room";
        for (const Exit& x : exits) {
            // A door is walked into; a ladder or lift is used from within
            // 3 px of it (or standing on it).
            rt::Box near = x.walkInto ? x.box : rt::Box{x.box.left - 3, x.box.top - 3, x.box.right + 3, x.box.bottom + 3};
            bool reached = std::any_of(seen.begin(), seen.end(), [&](const std::pair<int, int>& s) {
                return reach.feet(s.first, s.second).overlaps(near);
            });
            EXPECT_TRUE(reached) << "exit " << x.letter << " cannot be reached";
        }
    }
}

TEST_F(RoomFiles, EveryRoomOfTheMinesIsLaidOutAndHoldsOnePlayer) {
    for (int room : mines()) laidOutWithOnePlayer(room);
}

TEST_F(RoomFiles, EveryRoomOfTheMinesFillsTheView) {
    for (int room : mines()) fillsTheView(room);
}

TEST_F(RoomFiles, EveryExitHasItsDoorAndItsTargetTheMarker) {
    for (int room : mines()) exitsHaveDoorsAndTargetMarkers(room);
}

TEST_F(RoomFiles, MarkersStandOneStepInsideTheirDoorsOnFreeFloor) {
    for (int room : mines()) markersStandInsideTheirDoors(room);
}

// A crate or a rock is no floor: the player's feet cannot stand anywhere on
// one; and no rock is drawn over it, so it is seen where it stands in the way.
TEST_F(RoomFiles, CratesAndRocksStandInTheWay) {
    const int crate = rt::sprite_find("spr_mine_crate"), rock = rt::sprite_find("spr_mine_rocks");
    int checked = 0;
    for (int room : mines()) {
        SCOPED_TRACE(e.roomDef(room)->name);
        enter(room);
        if (rt::instance_number<qm::obj_player>() == 0) continue;
        const qm::obj_player& p = player();
        const rt::Box feet = p.bboxAt(0, 0);
        const double w = 20 - (feet.right - feet.left), h = 20 - (feet.bottom - feet.top);
        for (const rt::TileLayer& layer : e.tileLayers())
            for (const rt::Tile& t : layer.tiles) {
                if (t.fill || (t.sprite != crate && t.sprite != rock)) continue;
                SCOPED_TRACE("prop at " + std::to_string(int(t.x)) + ", " + std::to_string(int(t.y)));
                // The feet in each corner of the prop and in its middle.
                for (auto [fx, fy] : {std::pair{0.0, 0.0}, {w, 0.0}, {0.0, h}, {w, h}, {w / 2, h / 2}})
                    EXPECT_TRUE(rt::place_meeting<qm::par_solid>(p, t.x + fx - feet.left, t.y + fy - feet.top));
                const rt::Box prop{t.x, t.y, t.x + 20, t.y + 20};
                for (const qm::obj_wall* block : e.all<qm::obj_wall>())
                    EXPECT_FALSE(block->visible && block->bbox().overlaps(prop)) << "hidden under rock";
                ++checked;
            }
    }
    EXPECT_GE(checked, 50);
}

TEST_F(RoomFiles, FromEveryMarkerThePlayerReachesEveryExit) {
    for (int room : mines()) everyExitIsReachedFromEveryMarker(room);
}

// The forest, the tundra and the circus: each room laid out, every exit
// with its door or ladder and the marker it leads to, and every exit within
// the player's reach from wherever he arrives.
TEST_F(RoomFiles, TheRoomChecksOverRooms27To50) {
    qm::global.flag[25] = 1;  // the boat ride taken: the dock's ladders up the bank stay
    for (int room : chapter2()) {
        laidOutWithOnePlayer(room);
        fillsTheView(room);
        exitsHaveDoorsAndTargetMarkers(room);
        markersStandInsideTheirDoors(room);
        everyExitIsReachedFromEveryMarker(room);
    }
}

}  // namespace
}  // namespace ow_test
