// The engine's frame, instances, alarms, rooms and collision, with small
// test-only object types.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/api.h"

using namespace rt;

namespace {

// Shared by all loggers, so the order between instances is visible too. SetUp empties it, and
// tests clear it again after their own setup to drop the create and start events.
std::vector<std::string> g_log;

// Writes "tag.event" for each event it receives. Tests that need to tell instances apart change
// the tag after create, so the create line of such an instance still carries the default "a".
struct obj_logger : GameObject {
    RT_OBJECT(obj_logger, GameObject)
    std::string tag = "a";
    void onCreate() override { g_log.push_back(tag + ".create"); }
    void onBeginStep() override { g_log.push_back(tag + ".begin"); }
    void onAlarm(int n) override { g_log.push_back(tag + ".alarm" + std::to_string(n)); }
    void onStep() override { g_log.push_back(tag + ".step"); }
    void onEndStep() override { g_log.push_back(tag + ".end"); }
    void onDraw() override { g_log.push_back(tag + ".draw"); }
    void onDrawEnd() override { g_log.push_back(tag + ".drawend"); }
    void onDrawGui() override { g_log.push_back(tag + ".gui"); }
    void onRoomStart() override { g_log.push_back(tag + ".roomstart"); }
    void onRoomEnd() override { g_log.push_back(tag + ".roomend"); }
    void onGameStart() override { g_log.push_back(tag + ".gamestart"); }
    void onDestroy() override { g_log.push_back(tag + ".destroy"); }
};

// No test creates this type itself; it is what queries ask for, and they must find obj_block
// through the parent named in RT_OBJECT.
struct par_block : GameObject {
    RT_OBJECT(par_block, GameObject)
};
struct obj_block : par_block {
    RT_OBJECT(obj_block, par_block)
};
struct obj_other : GameObject {
    RT_OBJECT(obj_other, GameObject)
};

// Re-arms its own alarm from the alarm event, three times.
struct obj_rearm : GameObject {
    RT_OBJECT(obj_rearm, GameObject)
    std::vector<long> fired;
    void onAlarm(int) override {
        fired.push_back(engine().frame());
        // Setting the alarm from inside its own event must survive that event. A value of 2 fires
        // two frames later, so a first alarm in frame 1 leads to frames 1, 3 and 5, and the size
        // check ends the chain.
        if (fired.size() < 3) alarm[0] = 2;
    }
};

// Destroys every obj_block in its step, then counts them in the same frame.
struct obj_killer : GameObject {
    RT_OBJECT(obj_killer, GameObject)
    int seenAfter = -1;
    void onStep() override {
        // Destroys instances while with is still walking over them, so the walk has to cope with
        // members dying under it. The count is taken in the same event, before the frame has had a
        // chance to tidy up.
        with<obj_block>([](obj_block& b) { b.destroy(); });
        seenAfter = instance_number<obj_block>();
    }
};

struct obj_child : obj_logger {
    // Set in the constructor because onCreate already runs inside the creating call; a tag
    // assigned afterwards would be too late for "child.create".
    RT_OBJECT(obj_child, obj_logger)
    obj_child() { tag = "child"; }
};

// Creates a logger in its step; the new one must not step in that pass.
struct obj_spawner : GameObject {
    RT_OBJECT(obj_spawner, GameObject)
    bool done = false;
    void onStep() override {
        if (done) return;
        done = true;
        instance_create<obj_child>(0, 0);
    }
};

// Counts its path's ends and where it stood at each.
struct obj_walker : GameObject {
    RT_OBJECT(obj_walker, GameObject)
    std::vector<double> endsAt;
    void onPathEnd() override { endsAt.push_back(x); }
};

struct EngineTest : ::testing::Test {
    Engine e;
    int box = -1;
    void SetUp() override {
        // Free functions such as instance_number and room_goto take no engine argument, so they
        // need this one made current first.
        set_engine(&e);
        g_log.clear();
        // Room definitions refer to obj_logger by its name as a string, while the tests create
        // other types, such as obj_rearm, directly without adding them here.
        e.registry.add<obj_logger>();
        e.registry.add<obj_block>();
        e.registry.add<obj_other>();
        Sprite s;
        s.name = "spr_box";
        s.w = s.h = 16;
        // The right and bottom edges are exclusive: a box placed at 100 covers up to 116, and a
        // point at exactly 116 misses it.
        s.bbox_right = s.bbox_bottom = 16;
        box = e.sprites.add(s);
        for (int i = 0; i < 3; ++i) {
            RoomDef d;
            d.index = i;
            d.name = "room_" + std::to_string(i);
            e.addRoom(d);
        }
    }
    // Runs before the fixture and its engine are destroyed, so the current-engine pointer does not
    // outlive the engine.
    void TearDown() override { set_engine(nullptr); }
};

TEST_F(EngineTest, FrameRunsEventsInOrder) {
    e.start(0);
    auto* o = e.create<obj_logger>(0, 0);
    // An alarm of 1 fires in the very next frame, between begin step and step.
    o->alarm[3] = 1;
    g_log.clear();
    e.step();
    std::vector<std::string> want = {"a.begin", "a.alarm3", "a.step", "a.end", "a.draw", "a.drawend", "a.gui"};
    EXPECT_EQ(g_log, want);
}

TEST_F(EngineTest, AlarmsFireCancelAndRearm) {
    e.start(0);
    auto* a = e.create<obj_logger>(0, 0);
    a->alarm[0] = 3;  // fires in the third frame
    a->alarm[1] = 2;
    auto* r = e.create<obj_rearm>(0, 0);
    r->alarm[0] = 1;
    g_log.clear();
    e.step();
    a->alarm[1] = 0;  // cancelled before reaching 0 from 1
    // Five steps in all: enough for the third alarm of obj_rearm in frame 5, and for showing that
    // alarm 0 fires once and does not repeat.
    e.step();
    e.step();
    e.step();
    e.step();
    EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "a.alarm0"), 1);
    EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "a.alarm1"), 0);
    EXPECT_EQ(r->fired, (std::vector<long>{1, 3, 5}));
}

TEST_F(EngineTest, DestroyedInstanceStopsCountingAtOnce) {
    e.start(0);
    e.create<obj_block>(0, 0);
    e.create<obj_block>(10, 0);
    auto* k = e.create<obj_killer>(0, 0);
    e.step();
    EXPECT_EQ(k->seenAfter, 0);
    EXPECT_FALSE(instance_exists<par_block>());
}

// The spawner logs nothing itself, so the log holds only the child's events. Begin step is missing
// as well, because that pass was over before the child existed.
TEST_F(EngineTest, InstanceCreatedDuringPassJoinsNextPass) {
    e.start(0);
    e.create<obj_spawner>(0, 0);
    g_log.clear();
    e.step();
    // Created in step: runs its create at once, skips this step, then ends the frame normally.
    std::vector<std::string> want = {"child.create", "child.end", "child.draw", "child.drawend", "child.gui"};
    EXPECT_EQ(g_log, want);
}

TEST_F(EngineTest, ParentTypeQueries) {
    e.start(0);
    e.create<obj_block>(0, 0);
    e.create<obj_other>(0, 0);
    EXPECT_EQ(instance_number<par_block>(), 1);
    EXPECT_EQ(instance_number<obj_block>(), 1);
    // Asking for the root type counts both instances, whatever their own type.
    EXPECT_EQ(instance_number<GameObject>(), 2);
    EXPECT_TRUE(instance_first<par_block>()->is<obj_block>());
    EXPECT_FALSE(instance_first<obj_other>()->is<par_block>());
}

TEST_F(EngineTest, CollisionKinds) {
    e.start(0);
    auto* a = e.create<obj_block>(100, 100);
    a->sprite_index = box;  // covers 100..116
    auto* me = e.create<obj_other>(0, 0);
    me->sprite_index = box;
    struct Case {
        const char* what;
        bool hit;
        bool got;
    };
    // The queries run while this list is being built; the loop below only compares results and
    // names the failing case. At 84 the 16 px box ends at 100, where the block begins, and that
    // does not count as a hit. The circle at 120 is 4 px from the block's edge, within its radius
    // of 5; the one at 130 is 14 px away.
    std::vector<Case> cases = {
        {"place at overlap", true, place_meeting<par_block>(*me, 90, 90)},
        {"place just touching", false, place_meeting<par_block>(*me, 84, 100)},
        {"point inside", true, collision_point<par_block>(108, 108) != nullptr},
        {"point at right edge", false, collision_point<par_block>(116, 108) != nullptr},
        {"rectangle", true, collision_rectangle<par_block>(115, 115, 130, 130) != nullptr},
        {"rectangle beside", false, collision_rectangle<par_block>(117, 100, 130, 110) != nullptr},
        {"line through", true, collision_line<par_block>(0, 108, 200, 108) != nullptr},
        {"line above", false, collision_line<par_block>(0, 90, 200, 90) != nullptr},
        {"circle near", true, collision_circle<par_block>(120, 108, 5) != nullptr},
        {"circle far", false, collision_circle<par_block>(130, 108, 5) != nullptr},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.hit) << c.what;
    // Measured between box edges, not origins: from 16 to 100 is 84 on both axes. It also shows
    // that place_meeting left the tested instance at 0, 0.
    EXPECT_DOUBLE_EQ(distance_to_object(*me, *a), std::hypot(84.0, 84.0));
}

TEST_F(EngineTest, PreciseMaskIgnoresTransparentCorner) {
    Sprite s;
    s.name = "spr_dot";
    s.w = s.h = 4;
    // The bounding box covers the whole 4 by 4 sprite, so only the mask can make the misses below
    // happen.
    s.bbox_right = s.bbox_bottom = 4;
    s.mask = MaskKind::Precise;
    s.masks = {std::vector<uint8_t>(16, 0)};
    // The mask is stored row by row, so index 5 is 1 * 4 + 1.
    s.masks[0][5] = 1;  // only pixel (1, 1) is solid
    int dot = e.sprites.add(s);
    e.start(0);
    auto* b = e.create<obj_block>(0, 0);
    b->sprite_index = dot;
    EXPECT_TRUE(collision_point<par_block>(1.5, 1.5) != nullptr);
    EXPECT_FALSE(collision_point<par_block>(0.5, 0.5) != nullptr);
    EXPECT_TRUE(collision_rectangle<par_block>(0, 0, 3, 3, false) != nullptr);
    // This area lies inside the bounding box but does not contain pixel (1, 1), so a test of the
    // box alone would wrongly report a hit.
    EXPECT_FALSE(collision_rectangle<par_block>(2, 2, 3, 3, true) != nullptr);
}

TEST_F(EngineTest, RoomChangeKeepsPersistentAndRunsEndAndStart) {
    RoomDef* r1 = e.roomDef(1);
    r1->instances.push_back({"obj_logger", 5, 5, {}, 1});
    r1->creationCode = [] { g_log.push_back("room1.code"); };
    e.start(0);
    auto* keep = e.create<obj_logger>(0, 0);
    keep->tag = "keep";
    keep->persistent = true;
    auto* lose = e.create<obj_logger>(0, 0);
    lose->tag = "lose";
    // Both loggers above were created under the tag "a"; without this clear, the search for
    // "a.create" would find them instead of the one that room 1 creates.
    g_log.clear();
    room_goto(1);
    e.step();
    // Gives the index of the first matching entry, so comparing two results compares when the
    // events ran: room end, creation of the room's instances, creation code, then room start.
    auto at = [](const std::string& s) { return std::find(g_log.begin(), g_log.end(), s) - g_log.begin(); };
    EXPECT_EQ(e.room(), 1);
    EXPECT_LT(at("keep.roomend"), at("a.create"));
    EXPECT_LT(at("lose.roomend"), at("a.create"));
    EXPECT_LT(at("a.create"), at("room1.code"));
    EXPECT_LT(at("room1.code"), at("keep.roomstart"));
    EXPECT_LT(at("keep.roomstart"), at("a.roomstart"));
    // An instance left behind by a room change gets its room end event but no destroy event. The
    // two loggers counted next are the persistent one and the one placed in room 1.
    EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "lose.destroy"), 0);
    EXPECT_EQ(instance_number<obj_logger>(), 2);
    // The persistent instance keeps both its id and its address, so pointers held across the
    // change still work.
    EXPECT_TRUE(e.find(keep->id) == keep);
}

TEST_F(EngineTest, GameStartRunsOnFirstRoomOnly) {
    e.roomDef(0)->instances.push_back({"obj_logger", 0, 0, {}, 1});
    e.start(0);
    std::vector<std::string> want = {"a.create", "a.gamestart", "a.roomstart"};
    EXPECT_EQ(g_log, want);
}

TEST_F(EngineTest, MotionAndAnimation) {
    e.start(0);
    auto* o = e.create<obj_other>(0, 0);
    o->motion_set(90, 2);  // up
    EXPECT_DOUBLE_EQ(o->hspeed(), 0);
    // y grows downward, so up is a negative vertical speed.
    EXPECT_DOUBLE_EQ(o->vspeed(), -2);
    o->gravity = 0.5;      // down
    e.step();
    // Gravity is added before the move: -2 + 0.5 = -1.5, and the position changes by that new
    // speed in the same frame.
    EXPECT_DOUBLE_EQ(o->y, -1.5);
    o->set_speed(0);
    o->gravity = 0;
    o->set_hspeed(3);
    o->friction = 1;
    e.step();
    // Friction also acts before the move, so 3 - 1 = 2 px are covered. It slows the motion without
    // turning it, so the direction stays 0.
    EXPECT_DOUBLE_EQ(o->x, 2);
    EXPECT_DOUBLE_EQ(o->direction(), 0);
}

// A path of 10 px at 4 px a frame ends in the third frame's motion; a
// stopping path raises its end once, at its last point, a restarting one
// every lap (the third and the fifth frame), from wherever the lap wraps to.
TEST_F(EngineTest, PathEndIsRaisedWhereThePathEnds) {
    e.start(0);
    const int walk = e.putPath({"path_walk", {{0, 0}, {10, 0}}, false});
    EXPECT_EQ(e.putPath({"path_walk", {{0, 0}, {10, 0}}, false}), walk);  // built again, one copy
    struct Case { PathEnd end; std::vector<double> endsAt; };
    // Stop goes 4, 8, then is held at 10. Restart goes 4, 8, then 12 wraps to 2; after 6 it
    // reaches 10, which wraps to 0. The event sees x after the wrap.
    const Case cases[] = {{PathEnd::Stop, {10}}, {PathEnd::Restart, {2, 0}}};
    for (const Case& c : cases) {
        auto* o = e.create<obj_walker>(0, 0);
        o->path_start(walk, 4, c.end, true);
        e.step();
        e.step();
        EXPECT_TRUE(o->endsAt.empty());
        // Six frames in total take the restarting path past its second end, and would reveal a
        // second event from the stopped one.
        for (int i = 0; i < 4; ++i) e.step();
        // Must be an ASSERT, because the loop after it indexes both vectors by the expected size.
        ASSERT_EQ(o->endsAt.size(), c.endsAt.size());
        for (size_t i = 0; i < c.endsAt.size(); ++i) EXPECT_NEAR(o->endsAt[i], c.endsAt[i], 1e-9);
        o->destroy();
    }
}

}  // namespace
