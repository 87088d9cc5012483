// Particles (life, alpha ramp, motion, bursts, streams, drawing), paths and
// the colour helpers.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <variant>

#include "runtime/draw.h"
#include "runtime/particles.h"
#include "runtime/paths.h"
#include "runtime/random.h"
#include "runtime/types.h"

namespace {

using rt::ParticleSystem;
using rt::ParticleType;

// Drives a particle system along its whole path: a type and an emitter are registered, burst or
// stream makes particles from them, step ages and moves them, and draw appends one command per
// particle to a list. The generator is handed in by the caller, and the fixture seeds it afresh
// before each test, so checks on ranges and counts come out the same on every run. The path and
// colour tests further down use plain TEST, since they need neither a generator nor a particle
// system.
class ParticlesTest : public ::testing::Test {
protected:
    void SetUp() override { rnd.fixSeed(1); }
    rt::Random rnd;
    ParticleSystem ps;
};

// Emitter corners and type ranges are all inclusive. With 200 particles and 11 possible lives (10
// to 20), an evenly spread draw hardly ever misses an end, and the fixed seed makes the outcome
// repeatable.
TEST_F(ParticlesTest, BurstMakesParticlesWithinTheirRanges) {
    ParticleType t;
    t.sizeMin = 0.5;
    t.sizeMax = 1.5;
    t.dirMin = 10;
    t.dirMax = 20;
    t.speedMin = 1;
    t.speedMax = 2;
    t.orientMin = 30;
    t.orientMax = 40;
    t.lifeMin = 10;
    t.lifeMax = 20;
    int type = ps.addType(t);
    int e = ps.addEmitter(100, 50, 110, 60);
    ps.burst(e, type, 200, rnd);
    ASSERT_EQ(ps.count(), 200);
    std::set<int> lives;
    for (const rt::Particle& p : ps.particles()) {
        EXPECT_GE(p.x, 100);
        EXPECT_LE(p.x, 110);
        EXPECT_GE(p.y, 50);
        EXPECT_LE(p.y, 60);
        EXPECT_GE(p.size, 0.5);
        EXPECT_LE(p.size, 1.5);
        EXPECT_GE(p.dir, 10);
        EXPECT_LE(p.dir, 20);
        EXPECT_GE(p.speed, 1);
        EXPECT_LE(p.speed, 2);
        EXPECT_GE(p.angle, 30);
        EXPECT_LE(p.angle, 40);
        EXPECT_EQ(p.age, 0);
        EXPECT_EQ(p.frame, 0);
        lives.insert(p.life);
    }
    // The set is ordered, so its first and last items are the shortest and longest life drawn.
    EXPECT_EQ(*lives.begin(), 10);
    EXPECT_EQ(*lives.rbegin(), 20);  // both ends of the life range come up
    ps.clear();
    EXPECT_EQ(ps.count(), 0);
}

// A life of 5 survives steps 1 to 4 and is removed by the fifth, when the age reaches the life.
TEST_F(ParticlesTest, ParticlesLiveTheirLife) {
    ParticleType t;
    t.lifeMin = t.lifeMax = 5;
    int type = ps.addType(t);
    int e = ps.addEmitter(0, 0, 0, 0);
    ps.burst(e, type, 3, rnd);
    for (int i = 0; i < 4; ++i) {
        ps.step(rnd);
        EXPECT_EQ(ps.count(), 3) << "step " << i + 1;
    }
    ps.step(rnd);  // five frames drawn: gone
    EXPECT_EQ(ps.count(), 0);
}

TEST_F(ParticlesTest, MotionAndSpin) {
    ParticleType t;
    t.dirMin = t.dirMax = 0;
    t.speedMin = t.speedMax = 2;
    t.spin = 5;
    t.orientMin = t.orientMax = 10;
    t.lifeMin = t.lifeMax = 100;
    int right = ps.addType(t);
    // The same t is changed and registered again. The first particle must still fly right, so
    // addType has to keep its own copy of the values.
    t.dirMin = t.dirMax = 90;
    int up = ps.addType(t);
    int e = ps.addEmitter(50, 50, 50, 50);
    ps.burst(e, right, 1, rnd);
    ps.burst(e, up, 1, rnd);
    // Three steps at speed 2 cover 6 units: x goes from 50 to 56 for the first particle, y from 50
    // to 44 for the second. Spin adds 5 a step, so the angle goes from 10 to 25.
    for (int i = 0; i < 3; ++i) ps.step(rnd);
    const auto& p = ps.particles();
    ASSERT_EQ(p.size(), 2u);
    // Positions are compared with a tolerance because the sine and cosine of a direction such as
    // 90 degrees are not exact in floating point.
    EXPECT_NEAR(p[0].x, 56, 1e-9);
    EXPECT_NEAR(p[0].y, 50, 1e-9);
    EXPECT_NEAR(p[1].x, 50, 1e-9);
    EXPECT_NEAR(p[1].y, 44, 1e-9);  // 90 degrees is up the screen
    EXPECT_DOUBLE_EQ(p[0].angle, 25);
}

// Alpha runs in two straight pieces, alpha1 to alpha2 over the first half of life and alpha2 to
// alpha3 over the second. Age 2 of 8 is halfway through the first piece, so 1 and 0.5 give 0.75.
TEST_F(ParticlesTest, AlphaRampsOverLife) {
    ParticleType t;
    t.alpha1 = 1;
    t.alpha2 = 0.5;
    t.alpha3 = 0;
    EXPECT_DOUBLE_EQ(ParticleSystem::alphaAt(t, 0, 10), 1);
    EXPECT_DOUBLE_EQ(ParticleSystem::alphaAt(t, 5, 10), 0.5);
    EXPECT_DOUBLE_EQ(ParticleSystem::alphaAt(t, 10, 10), 0);
    EXPECT_DOUBLE_EQ(ParticleSystem::alphaAt(t, 2, 8), 0.75);
    EXPECT_DOUBLE_EQ(ParticleSystem::alphaAt(t, 6, 8), 0.25);
    // With a ramp of 0, 1, 1 the second half must stay flat: age 1 of 4 gives 0.5, age 3 of 4
    // gives 1.
    t.alpha1 = 0;
    t.alpha2 = 1;
    t.alpha3 = 1;
    EXPECT_DOUBLE_EQ(ParticleSystem::alphaAt(t, 1, 4), 0.5);
    EXPECT_DOUBLE_EQ(ParticleSystem::alphaAt(t, 3, 4), 1);
}

TEST_F(ParticlesTest, DrawAppendsSpritesWithAlphaAndSize) {
    ParticleType t;
    t.sprite = 7;
    t.sizeMin = t.sizeMax = 2;
    t.alpha1 = 1;
    t.alpha2 = 0.5;
    t.alpha3 = 0;
    t.orientMin = t.orientMax = 15;
    t.dirMin = t.dirMax = 30;
    // With this set, the drawn angle is the orientation plus the direction of travel: 15 + 30 =
    // 45.
    t.relativeOrient = true;
    t.lifeMin = t.lifeMax = 10;
    t.color = rt::c_yellow;
    int type = ps.addType(t);
    int e = ps.addEmitter(20, 30, 20, 30);
    ps.burst(e, type, 2, rnd);
    for (int i = 0; i < 5; ++i) ps.step(rnd);
    rt::DrawList list;
    ps.draw(list);
    ASSERT_EQ(list.commands.size(), 2u);
    // get_if yields null when the command holds another kind of operation, so the ASSERT must come
    // before the fields are read.
    const auto* s = std::get_if<rt::DrawSprite>(&list.commands[0].op);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(list.commands[0].space, rt::Space::World);
    EXPECT_EQ(s->sprite, 7);
    EXPECT_EQ(s->frame, 0);
    EXPECT_DOUBLE_EQ(s->xscale, 2);
    EXPECT_DOUBLE_EQ(s->yscale, 2);
    EXPECT_DOUBLE_EQ(s->alpha, 0.5);  // age 5 of 10
    EXPECT_DOUBLE_EQ(s->angle, 45);   // orientation plus direction
    EXPECT_EQ(s->color, rt::c_yellow);

    // draw appends to whatever the list holds; without the clear there would be four commands.
    list.clear();
    ps.draw(list, rt::Space::Gui);
    ASSERT_EQ(list.commands.size(), 2u);
    EXPECT_EQ(list.commands[1].space, rt::Space::Gui);
}

TEST_F(ParticlesTest, ParticlesWithoutASpriteDrawSquares) {
    ParticleType t;
    t.sizeMin = t.sizeMax = 4;
    int type = ps.addType(t);
    ps.burst(ps.addEmitter(10, 10, 10, 10), type, 1, rnd);
    rt::DrawList list;
    ps.draw(list);
    ASSERT_EQ(list.commands.size(), 1u);
    const auto* r = std::get_if<rt::DrawRect>(&list.commands[0].op);
    ASSERT_NE(r, nullptr);
    // The square is centred on the particle: size 4 around x = 10 reaches from 8 to 12.
    EXPECT_DOUBLE_EQ(r->x1, 8);
    EXPECT_DOUBLE_EQ(r->x2, 12);
}

TEST_F(ParticlesTest, RandomFrames) {
    ParticleType t;
    t.sprite = 1;
    t.randomFrame = true;
    t.frames = 4;
    int type = ps.addType(t);
    ps.burst(ps.addEmitter(0, 0, 0, 0), type, 200, rnd);
    std::set<int> frames;
    for (const auto& p : ps.particles()) frames.insert(p.frame);
    EXPECT_EQ(frames, (std::set<int>{0, 1, 2, 3}));

    ParticleSystem other;  // no frame count and no store: frame 0
    ParticleType u;
    u.randomFrame = true;
    other.burst(other.addEmitter(0, 0, 0, 0), other.addType(u), 20, rnd);
    for (const auto& p : other.particles()) EXPECT_EQ(p.frame, 0);
}

TEST_F(ParticlesTest, Streams) {
    ParticleType t;
    // Lives far longer than the test, so the count changes only through what the stream makes.
    t.lifeMin = t.lifeMax = 1000;
    int type = ps.addType(t);
    int e = ps.addEmitter(0, 0, 10, 10);
    ps.stream(e, type, 3);
    ps.step(rnd);
    EXPECT_EQ(ps.count(), 3);
    ps.step(rnd);
    EXPECT_EQ(ps.count(), 6);
    // A new stream on the emitter replaces the old one: three steps add nothing, the fourth takes
    // the count from 6 to 7, and eight more add two.
    ps.stream(e, type, -4);  // one every four frames
    for (int i = 0; i < 3; ++i) ps.step(rnd);
    EXPECT_EQ(ps.count(), 6);
    ps.step(rnd);
    EXPECT_EQ(ps.count(), 7);
    for (int i = 0; i < 8; ++i) ps.step(rnd);
    EXPECT_EQ(ps.count(), 9);
    ps.stream(e, type, 0);  // stopped
    for (int i = 0; i < 8; ++i) ps.step(rnd);
    EXPECT_EQ(ps.count(), 9);
    // A region shrunk to one point makes the new particle's position exact, and back() is the
    // particle made last.
    ps.setEmitterRegion(e, 500, 500, 500, 500);
    ps.burst(e, type, 1, rnd);
    EXPECT_DOUBLE_EQ(ps.particles().back().x, 500);
}

// Unknown emitter or type numbers are ignored by burst and stream alike. The final step would
// reveal a stream that had been stored anyway.
TEST_F(ParticlesTest, BadEmittersAndTypesDoNothing) {
    ps.burst(0, 0, 5, rnd);
    int type = ps.addType({});
    ps.burst(3, type, 5, rnd);
    ps.burst(ps.addEmitter(0, 0, 1, 1), 9, 5, rnd);
    ps.stream(8, type, 2);
    ps.step(rnd);
    EXPECT_EQ(ps.count(), 0);
}

// A burst of -4 makes one particle with a chance of one in four, so 1000 calls give about 250. The
// limits lie about five standard deviations away.
TEST_F(ParticlesTest, NegativeBurstIsAChance) {
    int type = ps.addType({});
    int e = ps.addEmitter(0, 0, 0, 0);
    for (int i = 0; i < 1000; ++i) ps.burst(e, type, -4, rnd);
    EXPECT_GT(ps.count(), 180);  // about 250
    EXPECT_LT(ps.count(), 320);
}

TEST_F(ParticlesTest, SameSeedSameParticles) {
    ParticleType t;
    t.dirMax = 360;
    t.speedMax = 3;
    // Builds its own generator and system per call, so nothing carries over between runs. The
    // unequal check also rules out two empty results passing as equal.
    auto make = [&](uint64_t seed) {
        rt::Random r;
        r.fixSeed(seed);
        ParticleSystem s;
        s.burst(s.addEmitter(0, 0, 100, 100), s.addType(t), 10, r);
        for (int i = 0; i < 5; ++i) s.step(r);
        std::vector<double> out;
        for (const auto& p : s.particles()) out.insert(out.end(), {p.x, p.y});
        return out;
    };
    EXPECT_EQ(make(9), make(9));
    EXPECT_NE(make(9), make(10));
}

// ---- paths

TEST(Paths, OpenPath) {
    rt::Path p;
    // The sides are 30 and 40 long, and at() takes a fraction of the total length, not of the
    // point count. 50/70 uses up the first side and goes 20 along the second.
    p.points = {{0, 0}, {30, 0}, {30, 40}};
    EXPECT_DOUBLE_EQ(p.length(), 70);
    auto at = [&](double t) { return p.at(t); };
    EXPECT_DOUBLE_EQ(at(0).x, 0);
    EXPECT_DOUBLE_EQ(at(15.0 / 70).x, 15);
    EXPECT_DOUBLE_EQ(at(30.0 / 70).x, 30);
    EXPECT_DOUBLE_EQ(at(30.0 / 70).y, 0);
    EXPECT_DOUBLE_EQ(at(50.0 / 70).y, 20);
    EXPECT_DOUBLE_EQ(at(1).x, 30);
    EXPECT_DOUBLE_EQ(at(1).y, 40);
    EXPECT_DOUBLE_EQ(at(1.5).y, 40);  // clamped
    EXPECT_DOUBLE_EQ(at(-1).x, 0);
}

TEST(Paths, ClosedPath) {
    rt::Path p;
    p.closed = true;
    // The closing side counts in the length. 0.875 of 40 is 35, which is three sides plus 5 of the
    // way back from (0,10), hence y = 5.
    p.points = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    EXPECT_DOUBLE_EQ(p.length(), 40);
    EXPECT_DOUBLE_EQ(p.at(0.25).x, 10);
    EXPECT_DOUBLE_EQ(p.at(0.25).y, 0);
    EXPECT_DOUBLE_EQ(p.at(0.875).x, 0);
    EXPECT_DOUBLE_EQ(p.at(0.875).y, 5);  // on the closing side
    EXPECT_DOUBLE_EQ(p.at(1).x, 0);      // round to the start
    EXPECT_DOUBLE_EQ(p.at(1).y, 0);
    EXPECT_DOUBLE_EQ(p.at(1.25).x, 10);  // wraps
    EXPECT_DOUBLE_EQ(p.at(-0.25).y, 10);
    p.closed = false;
    EXPECT_DOUBLE_EQ(p.length(), 30);
}

TEST(Paths, Degenerate) {
    rt::Path p;
    EXPECT_EQ(p.length(), 0);
    EXPECT_EQ(p.at(0.5).x, 0);
    p.points = {{3, 4}};
    EXPECT_EQ(p.length(), 0);
    EXPECT_EQ(p.at(0.7).x, 3);
    // Two equal points make a path of length zero; a division by that length would give NaN and
    // fail the comparison.
    p.points = {{3, 4}, {3, 4}};
    EXPECT_EQ(p.at(0.7).y, 4);
}

// ---- colours

TEST(Colors, MergeColor) {
    EXPECT_EQ(rt::merge_color(rt::c_black, rt::c_white, 0), rt::c_black);
    EXPECT_EQ(rt::merge_color(rt::c_black, rt::c_white, 1), rt::c_white);
    EXPECT_EQ(rt::merge_color(rt::c_black, rt::c_white, 0.5), rt::make_color_rgb(128, 128, 128));
    // Each channel is blended and rounded by itself: 255 * 0.75 = 191.25 gives 191, and 255 * 0.25
    // = 63.75 gives 64.
    EXPECT_EQ(rt::merge_color(rt::c_red, rt::c_blue, 0.25), rt::make_color_rgb(191, 0, 64));
    EXPECT_EQ(rt::merge_color(rt::c_red, rt::c_blue, 2), rt::c_blue);  // clamped
    EXPECT_EQ(rt::merge_color(rt::c_red, rt::c_blue, -1), rt::c_red);
}

// Hue, saturation and value all run from 0 to 255, so a third of the colour circle is 85 and
// yellow, a sixth, is 42.5.
TEST(Colors, MakeColorHsv) {
    EXPECT_EQ(rt::make_color_hsv(0, 255, 255), rt::c_red);
    EXPECT_EQ(rt::make_color_hsv(85, 255, 255), rt::c_lime);
    EXPECT_EQ(rt::make_color_hsv(170, 255, 255), rt::c_blue);
    EXPECT_EQ(rt::make_color_hsv(255, 255, 255), rt::c_red);  // all the way round
    EXPECT_EQ(rt::make_color_hsv(42.5, 255, 255), rt::c_yellow);
    EXPECT_EQ(rt::make_color_hsv(123, 0, 255), rt::c_white);
    EXPECT_EQ(rt::make_color_hsv(123, 200, 0), rt::c_black);
    EXPECT_EQ(rt::make_color_hsv(0, 0, 128), rt::make_color_rgb(128, 128, 128));
    EXPECT_EQ(rt::make_color_hsv(0, 255, 128), rt::make_color_rgb(128, 0, 0));
    EXPECT_EQ(rt::make_color_hsv(0, 128, 255), rt::make_color_rgb(255, 127, 127));
}

}  // namespace
