// The battle set-up by key: slots, HP, music, background, story flags and
// the controller's settings; and a key that no chapter holds.
#include "battle/buttons.h"
#include "core/room_table.h"
#include "shell/gamestart.h"
#include "tests/battle/fixture.h"

namespace battle_test {

namespace {

// Starts battles by key through begin() and compares what then stands with literal expectations. A
// row pairs a key, an area and a genocide value with the slots, music, background, flag and
// controller settings they should give. EachKeyBuildsItsBattle walks the rows in one fixture, so
// it restarts the game before each battle and stops the sound after it. Two helpers turn the sound
// and the background objects into values a row can be compared with. The other tests take one
// battle each: positions and greeting, the tutorial's opening, and a key asked for in the wrong
// area.
struct Build {
    std::string key;
    double area;
    double genocide;
    std::vector<std::pair<std::string, double>> slots;  // name, HP (slot order)
    std::string music;
    std::string background;  // "mines", "forest", "boss", "railway", "none"
    int flag;                // -1 none
    double flagValue;
    double nonbossSpare;
    double plains1;
};

// A name that finds no sound gives a negative index and counts as not playing, so a mistyped track
// in a row fails its check instead of being looked up.
bool playing(const std::string& name) {
    int s = rt::sound_find(name);
    return s >= 0 && rt::audio_is_playing(s);
}

// The first match wins. On obj_battlebg only the mines sprite is told apart and any other reads as
// "forest", so a further picture there needs a branch of its own.
std::string background() {
    if (rt::GameObject* bg = rt::instance_first<qm::obj_battlebg>())
        return bg->sprite_index == rt::sprite_find("spr_battle_bg_mines") ? "mines" : "forest";
    if (rt::instance_exists<qm::obj_battlebossbg>()) return "boss";
    // The name is looked up before it is dereferenced on the next line; an unregistered object
    // falls through to "none".
    if (rt::engine().registry.find("obj_railway_battlebg") &&
        !rt::engine().all(*rt::engine().registry.find("obj_railway_battlebg")).empty())
        return "railway";
    return "none";
}

}  // namespace

TEST_F(BattleTest, EachKeyBuildsItsBattle) {
    const std::vector<Build> builds = {
        {"小毛茸", 0, 0, {{"小毛茸", 20}}, "mus_battle", "mines", -1, 0, 1, 1},
        {"Sadshroom", 0, 0, {{"悲伤蘑菇", 35}}, "mus_battle", "mines", -1, 0, 1, 1},
        {"街机怪", 0, 0, {{"街机怪", 60}}, "mus_retrobattle", "mines", -1, 0, 1, 1},
        {"丝枷特", 0, 0, {{"丝枷特", 180}}, "mus_molestheme", "railway", 7, 1, 0, 1},
        {"库铂", 0, 0, {{"库铂", 360}}, "mus_perseverant", "boss", 12, 1, 0, 1},
        {"Cloud Family", 1, 0, {{"云朵", 130}, {"小云朵", 80}}, "mus_battle", "forest", -1, 0, 1, 1},
        {"雪宝", 1, 1, {{"雪宝", 100}}, "mus_genobattle", "forest", -1, 0, 1, 1},
        {"丝涟", 1, 0, {{"丝涟", 270}}, "mus_seallyfight", "boss", 15, 1, 0, 1},
        {"比利特雷弗", 1, 0, {{"比利", 270}, {"特雷弗", 340}}, "mus_rurazevudude_boss", "none", 26, 1, 0, 1},
        {"斯密祈", 1, 1, {{"比利", 270}, {"特雷弗", 340}, {"斯密祈", 340}}, "mus_brave", "none", 26, 2, 0, 0},
    };
    for (const Build& b : builds) {
        SCOPED_TRACE(b.key);
        qm::SCR_GAMESTART();
        // Set after the restart and before begin(), because the set-up depends on it: 雪宝 with 1
        // expects mus_genobattle.
        qm::global.genocide = b.genocide;
        begin(b.key, b.area);
        // Visits three slots whatever the row lists: for 小毛茸, with one entry, slots 2 and 3 must
        // be null, so a monster too many fails like a missing one.
        for (size_t i = 0; i < 3; ++i) {
            qm::obj_monster* m = slot(int(i) + 1);
            if (i >= b.slots.size()) {
                EXPECT_EQ(m, nullptr);
                continue;
            }
            ASSERT_NE(m, nullptr);
            EXPECT_EQ(m->name, b.slots[i].first);
            EXPECT_EQ(m->hp, b.slots[i].second);
            EXPECT_EQ(m->hpm, b.slots[i].second);
            EXPECT_NE(m->picture(), nullptr);
            EXPECT_NE(m->bubble(), nullptr);
        }
        EXPECT_TRUE(playing(b.music));
        EXPECT_EQ(background(), b.background);
        // -1 must not reach the index. One flag can also take different values: flag 26 is 1 for
        // 比利特雷弗 and 2 for 斯密祈.
        if (b.flag >= 0) {
            EXPECT_EQ(qm::global.flag[b.flag], b.flagValue);
        }
        EXPECT_EQ(ctl().nonboss_spare, b.nonbossSpare);
        EXPECT_EQ(ctl().plains[1], b.plains1);
        EXPECT_EQ(ctl().stage, 0);
        EXPECT_EQ(ctl().orangemeter_max, b.genocide == 1 ? 21 : 80);
        // The common part: four buttons, the heart on FIGHT, the home box.
        EXPECT_EQ(rt::instance_number<qm::par_battlebutton>(), 4);
        EXPECT_EQ(heart().x, 38);
        EXPECT_EQ(box().x1, 30);
        EXPECT_EQ(box().y1, 390);
        EXPECT_EQ(box().wd, 610);
        // Without this the next row could pass on leftover sound: 小毛茸 and Sadshroom both expect
        // mus_battle.
        rt::audio_stop_all();
    }
}

TEST_F(BattleTest, TheSlotsStandWhereTheTableSaysAndGreet) {
    begin("Cloud Family", 1);
    // The daughter's picture stands at her table position, her slot at the
    // middle of her hurt picture.
    EXPECT_EQ(slot(2)->picture()->x, 190);
    EXPECT_EQ(slot(2)->x, 247);
    EXPECT_EQ(slot(2)->y, 162);
    EXPECT_EQ(ctl().msg_greet, "* 云 朵 和 小 云 朵 飘 了 过 来 。");
    ASSERT_EQ(writers().size(), 1u);
    EXPECT_EQ(writers()[0]->x, 42);
    EXPECT_EQ(writers()[0]->y, 245);
}

TEST_F(BattleTest, TheTutorialBeginsWithTheShoutAndNoMenu) {
    begin("Kestrin tutorial", 0);
    EXPECT_EQ(ctl().stage, 7);
    EXPECT_EQ(rt::instance_number<qm::par_battlebutton>(), 0);
    EXPECT_EQ(background(), "none");
    ASSERT_NE(soul(), nullptr);
    EXPECT_EQ(soul()->x, 320);
    EXPECT_EQ(soul()->y, 310);
    EXPECT_EQ(soul()->moving, 0);
    EXPECT_EQ(box().x1n, 260);
    EXPECT_EQ(box().htn, 120);
    ASSERT_EQ(writers().size(), 1u);
    EXPECT_EQ(writers()[0]->x, 415);
    EXPECT_EQ(firstPage(), "吃 我 一 招 ^1, 人 类 !");
}

TEST_F(BattleTest, AKeyNoChapterHoldsGoesBackAtOnceWithNothingPaid) {
    // Non-zero amounts, so that a reset would show as well as a payment.
    qm::global.gold = 7;
    qm::global.xp = 3;
    begin("笔记本", 1);  // a mines key asked for in the forest
    EXPECT_EQ(slot(1), nullptr);
    step();
    EXPECT_EQ(e.room(), qm::room_mines1);
    EXPECT_EQ(qm::global.gold, 7);
    EXPECT_EQ(qm::global.xp, 3);
    EXPECT_EQ(qm::global.battlename, "");
    EXPECT_EQ(qm::global.nextpos, "Battle");
    auto ends = events("battle");
    // Even a battle that never had a monster logs its end, as the second event.
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_EQ(ends[1]["outcome"], "fled");
}

}  // namespace battle_test
