// The forest monsters' attacks: what makes each of them that attack.
#include <algorithm>

#include "attacks/forest/blindghost.h"
#include "attacks/forest/clouds.h"
#include "attacks/forest/icecream.h"
#include "attacks/forest/laptop.h"
#include "attacks/forest/side_shots.h"
#include "attacks/forest/simon.h"
#include "attacks/forest/yeknom.h"
#include "attacks/pictures.h"
#include "tests/battle/chapter2_fixture.h"

namespace battle_test {

namespace {

// The index is the note number in the pad's sequence: 0 right, 1 up, 2 left, 3 down. The order
// must match that numbering, or the series would be repeated with the wrong keys.
constexpr int kArrow[] = {rt::vk::right, rt::vk::up, rt::vk::left, rt::vk::down};

}  // namespace

TEST_F(Chapter2Test, IciclesFallInFourPairsAndTheTurnEndsAfter120Frames) {
    begin("冰淇淋", 1);
    ctl().turnStart();
    auto icicles = all<qm::obj_icecream_icicle>();
    ASSERT_EQ(icicles.size(), 8u);
    // The ids are kept because an icicle may be destroyed during the turn; looking each one up by
    // id gives null then, where the stored pointer would dangle.
    std::vector<int> ids;
    for (size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(icicles[i]->x, 230 + 23 * double(i));
        EXPECT_EQ(icicles[i]->y, 258);
        ids.push_back(icicles[i]->id);
    }
    std::vector<int> released(8, -1);
    int end = -1;
    for (int f = 1; f <= 130 && end < 0; ++f) {
        step();
        for (size_t i = 0; i < 8; ++i) {
            auto* icicle = static_cast<qm::obj_icecream_icicle*>(e.find(ids[i]));
            // Only the first frame on which an icicle is seen released is stored; -1 marks one
            // that hasn't been.
            if (icicle && icicle->released == 1 && released[i] < 0) released[i] = f;
        }
        if (ctl().stage != 8) end = f;
    }
    // Sorting checks when the pairs go and not which icicles form them. An icicle that was never
    // released would leave a -1 at the front and fail the comparison.
    std::sort(released.begin(), released.end());
    EXPECT_EQ(released, (std::vector<int>{45, 45, 60, 60, 75, 75, 90, 90}));
    EXPECT_EQ(end, 120);
}

TEST_F(Chapter2Test, TheMonkeysBoxTurnsUpsideDownOnTheFirstTurnAndStaysSo) {
    begin("子猴", 1);
    ctl().turnStart();
    EXPECT_EQ(slot(1)->颠倒的, 1);
    // The turning takes 90 frames: after 89 the soul is still frozen, and the next frame frees it
    // with the box at 180 degrees.
    step(89);
    EXPECT_EQ(soul()->moving, 0);  // frozen while the box turns
    step();
    EXPECT_EQ(box().box_angle, 180);
    EXPECT_EQ(soul()->moving, 1);
    EXPECT_EQ(soul()->add_angle, 180);
    // The first turn lasts 315 frames, the 90 of the turning and 225 of attack. The second turn
    // starts with the box already turned, so its alarm is just the 225.
    EXPECT_EQ(untilTurnEnd() + 90, 315);
    step();
    EXPECT_EQ(box().box_angle, 180);  // nothing turns it back
    ctl().turnStart();
    EXPECT_EQ(ctl().alarm[0], 225);
    step();
    EXPECT_EQ(soul()->add_angle, 180);
}

// Each side's projectile is blocked by the shield that faces it; inside the
// upside-down box that is the key of the side it comes from.
TEST_F(Chapter2Test, AFacingShieldBlocksTheProjectilesFromEverySide) {
    struct Case {
        const char* battle;
        int side;
        double nextdir;
    };
    // In the plain box the shield's angle is 90 times the side. In the turned box 180 is added,
    // modulo 360: side 1 gives 90 + 180 = 270, and side 3 gives 270 + 180 = 450, which is 90.
    const Case cases[] = {{"瞎子幽灵", 0, 0}, {"瞎子幽灵", 1, 90}, {"瞎子幽灵", 2, 180}, {"瞎子幽灵", 3, 270},
                          {"子猴", 0, 180},  {"子猴", 1, 270},  {"子猴", 2, 0},    {"子猴", 3, 90}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.battle) + " side " + std::to_string(c.side));
        begin(c.battle, 1);
        slot(1)->颠倒的 = 1;  // the monkey's box is already turned
        ctl().turnStart();
        step();
        // Clears away what the turn itself has launched, so that the one shot made below is the
        // only projectile whose result is measured.
        rt::instance_destroy_all<qm::side_projectile>();
        rt::instance_destroy_all<qm::obj_blindghost_dispencer>();
        rt::with<qm::obj_yeknom_dispencer>([](qm::obj_yeknom_dispencer& d) { d.alarm[0] = 0; });
        soul()->nextdir = c.nextdir;
        double hp = qm::global.hp;
        qm::side_shot(c.battle == std::string("子猴") ? qm::obj_yeknom_projectile::staticType()
                                                      : qm::obj_blindghost_projectile::staticType(),
                      c.side, *soul());
        // A positive result means the shot went away before the limit, as a timeout gives -1.
        // Unchanged HP and damaged still at 0 then show that it ended on the shield and not on the
        // soul.
        int gone = stepUntil([this] { return all<qm::side_projectile>().empty(); }, 200);
        EXPECT_GT(gone, 0);
        EXPECT_EQ(qm::global.hp, hp);
        EXPECT_EQ(soul()->damaged, 0);
    }
}

TEST_F(Chapter2Test, TheDaughterAloneShootsOnceAfter45Frames) {
    begin("Cloud Family", 1);
    // The picture goes first because it is reached through the slot, which the next line destroys.
    slot(1)->picture()->destroy();  // the father is gone, picture and all
    slot(1)->destroy();
    step();
    ctl().turnStart();
    EXPECT_EQ(ctl().alarm[0], 90);
    std::vector<int> shots;
    size_t seen = 0;
    // Stops one frame short of the turn's 90, so the turn's end can't disturb the count.
    for (int f = 1; f <= 89; ++f) {
        step();
        auto bullets = all<qm::obj_cloud_bullet>();
        // A shot is seen as a rise in the number of bullets. Taking the new count each frame, even
        // when it falls, lets a later bullet be noticed after an earlier one is gone.
        if (bullets.size() > seen) shots.push_back(f);
        seen = bullets.size();
    }
    EXPECT_EQ(shots, (std::vector<int>{45}));
}

TEST_F(Chapter2Test, TheCloudsFlyEvenWhenTheirPicturesAreGone) {
    begin("Cloud Family", 1);
    rt::instance_destroy_all<qm::obj_cloudfather>();
    rt::instance_destroy_all<qm::obj_clouddaughter>();
    step();
    ctl().turnStart();
    EXPECT_EQ(all<qm::obj_cloudfather_move>().size(), 1u);
    EXPECT_EQ(all<qm::obj_clouddaughter_move>().size(), 1u);
    EXPECT_GT(untilTurnEnd(), 0);
    EXPECT_TRUE(rt::instance_first<qm::obj_cloudfather>()->visible);  // shown again after the turn
}

// The beam's hit is decided in its step: a frame that is never drawn takes it.
TEST_F(Chapter2Test, ALaserHurtsUnlessTheShieldFacesItAndItsHitNeedsNoDrawing) {
    begin("笔记本电脑", 1);
    ctl().turnStart();
    // Removes the turn's own lasers and their source, leaving the one placed by hand as the only
    // thing that can hurt.
    rt::instance_destroy_all<qm::obj_laptop_laserdispencer>();
    rt::instance_destroy_all<qm::obj_dangerouslaser>();
    step();
    auto* laser = rt::instance_create<qm::obj_dangerouslaser>(soul()->x - 4, 254);
    laser->index = laser->image_index = 0;
    // Without speed of its own the beam stays over the soul for all 30 frames, so the shield is
    // tested on every one of them.
    laser->set_hspeed(0);
    soul()->nextdir = 90;  // up, toward the beam from above
    double hp = qm::global.hp;
    step(30);
    EXPECT_EQ(qm::global.hp, hp);
    EXPECT_GE(laser->cut, 0);
    soul()->nextdir = 270;
    // Calls the beam's step directly, so no drawing and no other object's step comes between
    // turning the shield away and checking the HP.
    laser->onStep();
    EXPECT_LT(qm::global.hp, hp);
    EXPECT_EQ(soul()->damaged, 1);
}

// squeakuence is the index of the last note, not the number of notes, so a series of five has 4
// there and the loop that repeats it includes the last index.
class SimonTest : public Chapter2Test {
protected:
    qm::obj_simonsays_sequence& pad() { return *rt::instance_first<qm::obj_simonsays_sequence>(); }
    // Waits for the notes, then repeats the series.
    void repeatSeries() {
        ASSERT_GT(stepUntil([this] { return pad().show_sequence == 0; }), 0);
        // Read once before the keys are pressed, because finishing the series raises squeakuence
        // from 4 to 5; reading it again in the loop would press a sixth key.
        const int last = int(pad().squeakuence);
        for (int i = 0; i <= last; ++i) press(kArrow[int(pad().sequence[size_t(i)])]);
    }
};

TEST_F(SimonTest, SeriesOfFiveSixAndEightNotesThenTheMonsterCanBeSpared) {
    begin("西蒙", 1);
    ctl().turnStart();
    EXPECT_TRUE(pad().visible);
    // The notes sound 15 frames apart from frame 10; then the player repeats.
    EXPECT_EQ(stepUntil([this] { return pad().show_sequence == 0; }), 85);
    EXPECT_EQ(soul()->moving, 1);
    std::vector<double> lengths;
    for (int turn = 0; turn < 3; ++turn) {
        // The first turn was started above to time the notes, so only the later two are started
        // here.
        if (turn > 0) ctl().turnStart();
        // Taken before the series is repeated, since winning it already sets the length of the
        // next one.
        lengths.push_back(pad().squeakuence + 1);
        repeatSeries();
        EXPECT_EQ(ctl().alarm[0], 10);
        EXPECT_EQ(untilTurnEnd(), 10);
        step();
        EXPECT_FALSE(pad().visible);
    }
    EXPECT_EQ(lengths, (std::vector<double>{5, 6, 8}));
    EXPECT_EQ(slot(1)->spared, 1);
}

TEST_F(SimonTest, AWrongKeyCostsHPEvenWhileInvincibleAndReplaysTheSeries) {
    begin("西蒙", 1);
    ctl().turnStart();
    ASSERT_GT(stepUntil([this] { return pad().show_sequence == 0; }), 0);
    press(kArrow[int(pad().sequence[0])]);
    EXPECT_EQ(pad().current, 1);
    soul()->damaged = 1;
    double hp = qm::global.hp;
    // The next direction after the right one, modulo 4, is a wrong key for every note: note 3
    // gives 0, for instance.
    press(kArrow[(int(pad().sequence[1]) + 1) % 4]);
    EXPECT_LT(qm::global.hp, hp);
    // The loss may be anything above 0 and up to 4 HP, so the test gives a range and not one
    // value.
    EXPECT_GE(qm::global.hp, hp - 4);
    EXPECT_EQ(pad().current, 0);
    EXPECT_EQ(pad().show_sequence, 1);
    EXPECT_EQ(soul()->moving, 0);
    EXPECT_EQ(stepUntil([this] { return pad().fake_current == 0; }), 10);  // the first note again
}

TEST_F(SimonTest, OnceASeriesIsWonFurtherKeysAreIgnored) {
    begin("西蒙", 1);
    ctl().turnStart();
    repeatSeries();
    double hp = qm::global.hp, current = pad().current;
    // All four keys are tried, so at least one would be wrong and one right for whatever note came
    // next. If keys still counted, HP or current would change.
    for (int k : kArrow) press(k);
    EXPECT_EQ(qm::global.hp, hp);
    EXPECT_EQ(pad().current, current);
    EXPECT_EQ(pad().squeakuence, 5);
}

TEST_F(SimonTest, APadThatTheSetUpLeftOutIsMadeSoTheTurnCanEnd) {
    begin("西蒙", 1);
    // Removed after the battle's set-up and before the turn, so only turnStart can be what makes
    // the new pad.
    rt::instance_destroy_all<qm::obj_simonsays_sequence>();
    step();
    ctl().turnStart();
    ASSERT_EQ(all<qm::obj_simonsays_sequence>().size(), 1u);
    repeatSeries();
    EXPECT_EQ(untilTurnEnd(), 10);
}

}  // namespace battle_test
