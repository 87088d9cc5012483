// The cut-scene camera, the darkness of the dark rooms with the lights it
// lets through, and the falling snow.
#include <variant>

#include "core/globals.h"
#include "core/room_table.h"
#include "overworld/ambient.h"
#include "overworld/camera.h"
#include "overworld/darkness.h"
#include "tests/overworld/fixture.h"

namespace ow_test {
namespace {

using qm::global;

class Look : public OverworldTest {
protected:
    // The darkness surface as drawn over the room, with the blend of each light drawn into it.
    struct Drawn {
        double alpha = -1;
        std::vector<std::pair<int, rt::Blend>> lights;
    };
    Drawn darkness() const {
        Drawn d;
        rt::Blend blend = rt::Blend::Normal;
        bool onSurface = false;
        for (const rt::DrawCommand& c : e.draw.commands) {
            if (auto* b = std::get_if<rt::SetBlend>(&c.op)) blend = b->blend;
            if (auto* t = std::get_if<rt::SurfaceTarget>(&c.op)) onSurface = t->surface >= 0;
            if (auto* s = std::get_if<rt::DrawSprite>(&c.op); s && onSurface) d.lights.push_back({s->sprite, blend});
            if (auto* s = std::get_if<rt::DrawSurface>(&c.op)) d.alpha = s->alpha;
        }
        return d;
    }
};

TEST_F(Look, TheCameraTargetReachesItsGoalWithoutOvershooting) {
    enter(buildRoom(150, 150, {}, 640, 480));
    qm::scr_camera_set_cutscene();
    auto* cam = rt::instance_first<qm::obj_camera_custom>();
    ASSERT_NE(cam, nullptr);
    EXPECT_EQ(cam->camtype, "Cutscene");
    EXPECT_EQ(e.followed(), cam->id);
    cam->y = 100;
    cam->x = 300;
    qm::scr_camera_set_Yaim(110);
    qm::scr_camera_set_Xaim(300);
    std::vector<double> ys;
    for (int i = 0; i < 4; ++i) {
        step();
        ys.push_back(cam->y);
    }
    EXPECT_EQ(ys, (std::vector<double>{103, 106, 109, 110}));
    qm::scr_camera_set_speed(9999);
    qm::scr_camera_set_Yaim(400);
    qm::scr_camera_set_Xaim(20);
    step();
    EXPECT_EQ(cam->y, 400);
    EXPECT_EQ(cam->x, 20);
    qm::scr_camera_set_player();
    EXPECT_FALSE(rt::instance_exists<qm::obj_camera_custom>());
    step();
    EXPECT_EQ(rt::view_xview(), 0);  // back on the player, near the room's corner
}

TEST_F(Look, TheDarknessIsDrawnAtItsStrengthPlusTheAbyss) {
    struct Case {
        double dark, abyss, alpha;
    };
    for (const Case& c : {Case{0.5, 0, 0.5}, Case{0.5, 0.5, 1}, Case{1, 0, 1}, Case{0.2, 0, 0.2}}) {
        enter(buildRoom(150, 150, {{"obj_blindness", 0, 0, {{"dark", std::to_string(c.dark)}}}}));
        rt::instance_first<qm::obj_blindness>()->abyss = c.abyss;
        step();
        EXPECT_DOUBLE_EQ(darkness().alpha, c.alpha);
    }
}

TEST_F(Look, OnlyTheBlackTunnelLetsThePlayerCarryALight) {
    const int light = rt::sprite_find("spr_light_solid");
    enter(qm::room_mines10, "A");
    step();
    Drawn d = darkness();
    EXPECT_DOUBLE_EQ(d.alpha, 1);
    ASSERT_EQ(d.lights.size(), 1u);
    EXPECT_EQ(d.lights[0].first, light);
    EXPECT_EQ(d.lights[0].second, rt::Blend::Subtract);
    enter(qm::room_mines13, "B");
    step();
    d = darkness();
    EXPECT_DOUBLE_EQ(d.alpha, 0.2);
    for (const auto& l : d.lights) EXPECT_NE(l.first, light);  // only the torches' lights
    rt::instance_first<qm::obj_blindness>()->abyss = 1;
    enter(qm::room_mines10, "A");
    rt::instance_first<qm::obj_blindness>()->abyss = 1;
    step();
    EXPECT_TRUE(darkness().lights.empty());  // the abyss hides the lights too
}

TEST_F(Look, ABlindPlayerBringsTheDarknessIntoEveryRoom) {
    global.blind = 1;
    enter(qm::room_mines4, "A");
    EXPECT_EQ(rt::instance_number<qm::obj_blindness>(), 1);
    enter(qm::room_mines10, "A");  // a room with its own darkness gets no second one
    EXPECT_EQ(rt::instance_number<qm::obj_blindness>(), 1);
}

TEST_F(Look, SnowFallsFromItsFirstBurstAndEndsWithItsRoom) {
    enter(buildRoom(150, 150, {{"obj_snow", 0, 0}}));
    ASSERT_EQ(e.particleSystems.size(), 1u);
    const rt::ParticleSystem& snow = *e.particleSystems[0];
    const int start = snow.count();
    EXPECT_GE(start, 25);  // some of the first burst may already have lived out their life
    EXPECT_EQ(snow.depth, -200);
    enter(buildRoom(150, 150, {}));
    EXPECT_TRUE(e.particleSystems.empty());
}

}  // namespace
}  // namespace ow_test
