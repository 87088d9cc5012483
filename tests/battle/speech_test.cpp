// What the monsters say: the greetings at each turn's end, the ghosts'
// scripted speeches, the bubbles that hide in the three-ghost battle, the
// laptop's questions, and the dust a killed monster leaves.
#include "battle/battle_table.h"
#include "battle/bubbles.h"
#include "battle/dust.h"
#include "battle/named.h"
#include "dialogue/choicers.h"
#include "core/room_table.h"
#include "tests/battle/fixture.h"

namespace battle_test {

namespace vk = rt::vk;

TEST_F(BattleTest, GreetingsFollowTheMonstersState) {
    struct Case {
        std::string key;
        double area, genocide;
        double hp;  // -1 keeps the table's
        double spared, tospare;
        std::vector<std::string> greetings;  // one of these
    };
    const std::vector<Case> cases = {
        {"冰淇淋", 1, 0, 10, 0, 0, {"* 冰 淇 淋 的 尖 叫 声 和 鼓 舞 人 心 的 声 音&  在 空 气 中 回 响 。"}},
        {"冰淇淋", 1, 1, 10, 0, 0, {"\\R* 是 时 候 吃 点 冰 淇 淋 了 。"}},
        {"冰淇淋", 1, 0, -1, 0, 0, {"* 冰 淇 淋 正 在 尖 叫 着 。", "* 永 无 止 境 的 尖 叫 声 。"}},
        {"冰淇淋", 1, 0, -1, 1, 2, {"* 冰 淇 淋 现 在 正 在 以 一 种&  快 乐 的 方 式 尖 叫 。"}},
        {"冰淇淋", 1, 0, -1, 1, 1, {"* 冰 淇 淋 现 在 以 一 种&  悲 伤 的 方 式 在 尖 叫 。"}},
        {"库铂", 0, 0, 20, 0, 0, {"* 库 铂 感 觉 不 太 好 。"}},
        {"库铂", 0, 0, -1, 1, 9, {"* 库 铂 现 在 明 白 了 一 切 。"}},
        {"小刺头", 0, 0, 5, 1, 2, {"* 小 刺 头 竖 起 了 全 身 的 刺 。"}},  // finishable: unchanged
        {"小刺头", 0, 0, -1, 1, 2, {"* 小 刺 头 讨 厌 待 在 这 里 。"}},
        {"笔记本", 0, 0, 5, 0, 0, {"* 笔 记 本 哗 啦 啦 地 翻 着 书 页 。"}},  // no rule: the first greeting
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key + " " + c.greetings[0]);
        qm::global.genocide = c.genocide;
        begin(c.key, c.area);
        if (c.hp >= 0) slot(1)->hp = c.hp;
        slot(1)->spared = c.spared;
        slot(1)->tospare = c.tospare;
        ctl().stage = 8;
        rt::instance_destroy_all<qm::OBJ_WRITER>();
        ctl().turnEnd();
        EXPECT_NE(std::find(c.greetings.begin(), c.greetings.end(), ctl().msg_greet), c.greetings.end())
            << ctl().msg_greet;
        EXPECT_EQ(firstPage(), ctl().msg_greet);
    }
}

TEST_F(BattleTest, TrevorCountsHisSpeechesToThirteen) {
    begin("比利特雷弗", 1);
    qm::obj_monster& trevor = *slot(2);
    std::vector<size_t> pages;
    for (int i = 0; i < 15; ++i) {
        rt::instance_destroy_all<qm::OBJ_WRITER>();
        rt::event_user(trevor, 4);
        for (qm::OBJ_WRITER* w : writers())
            if (w->index == 2) pages.push_back(w->mystring.size());
    }
    ASSERT_EQ(pages.size(), 15u);
    EXPECT_EQ(pages[0], 9u);
    EXPECT_EQ(pages[9], 2u);
    EXPECT_EQ(trevor.act, 13);
    EXPECT_EQ(writers().back()->originalstring, "...");  // shown: he is not silent in this battle
    EXPECT_TRUE(trevor.bubble()->visible);
}

TEST_F(BattleTest, InTheThreeGhostBattleTheBrothersWaitTheirTurns) {
    qm::global.genocide = 1;
    begin("斯密祈", 1);
    ASSERT_EQ(writers().size(), 1u);  // the battle opens on its greeting, not an empty box
    EXPECT_EQ(writers().front()->originalstring, "* 三 个 幽 灵 围 住 了 你 。");
    rt::instance_destroy_all<qm::OBJ_WRITER>();
    ctl().stage = 7;
    for (int n = 1; n <= 3; ++n) rt::event_user(*slot(n), 4);
    ASSERT_EQ(writers().size(), 3u);
    step(3);
    qm::OBJ_WRITER *billy = nullptr, *trevor = nullptr, *snotch = nullptr;
    for (qm::OBJ_WRITER* w : writers()) (w->index == 1 ? billy : w->index == 2 ? trevor : snotch) = w;
    ASSERT_TRUE(billy && trevor && snotch);
    EXPECT_EQ(trevor->ordered, 1);  // "[O]": waits for 比利
    EXPECT_FALSE(slot(2)->bubble()->visible);
    EXPECT_EQ(snotch->cantdraw, 1);  // only dots for now
    EXPECT_FALSE(slot(3)->bubble()->visible);
    // The short bubble stands left of where it was made.
    EXPECT_EQ(slot(3)->bubble()->x, 320 - rt::sprite_get_width(rt::sprite_find("spr_blconshrt")));

    // Z through the whole speech: every page is reached, none waits for ever.
    for (int i = 0; i < 400 && !qm::battle_text_done(); ++i) {
        step(4);
        if (!qm::battle_text_done()) press(rt::vk::enter);
    }
    EXPECT_TRUE(qm::battle_text_done());
    bool snotchLast = false;
    for (qm::OBJ_WRITER* w : writers())
        if (w->index == 3) snotchLast = w->originalstring == "[O]我 回 来 了 , &这 才 是 &最 重 要 的 。";
    EXPECT_TRUE(snotchLast);
    EXPECT_TRUE(slot(3)->bubble()->visible);
    press(kZ);
    EXPECT_EQ(ctl().stage, 8);
}

TEST_F(BattleTest, TheLaptopsQuestionIsAnsweredWithItsCursor) {
    begin("笔记本电脑", 1);
    auto ask = [&] {
        heart().menuselect[0] = 1;
        press(kZ);
        press(kZ);
        press(vk::right);
        press(kZ);  // "回答"
        ASSERT_EQ(ctl().stage, 5);
        ASSERT_GT(stepUntil([] { return rt::instance_exists<qm::par_choicer>(); }, 200), 0);
        press(kZ);  // the question waits for its answer: Z alone does nothing
        EXPECT_EQ(ctl().stage, 5);
    };
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        ask();
        press(vk::right);
        press(vk::enter);
        EXPECT_EQ(ctl().stage, 7);
        ASSERT_EQ(writers().size(), 1u);
        EXPECT_EQ(writers()[0]->index, 1);
        EXPECT_EQ(firstPage(), slot(1)->msg_plain[2]);
        confirmUntilStage(8);
        ctl().turnEnd();
        step();
    }
    ask();  // the third question, answered on the right, leaves the battle
    EXPECT_EQ(slot(1)->spared, 1);
    press(vk::right);
    press(vk::enter);
    step();
    EXPECT_EQ(e.room(), qm::room_laptop_bad);
}

TEST_F(BattleTest, DustRisesOnlyWhereTheHurtSpritesMaskIsSolid) {
    begin("小毛茸");
    qm::obj_monster& m = *slot(1);
    const rt::Sprite& s = e.sprites.get(m.hurt_sprite);
    ASSERT_EQ(s.mask, rt::MaskKind::Precise);
    size_t cells = 0, solid = 0;
    for (int gy = 0; gy < s.h; gy += 2)
        for (int gx = 0; gx < s.w; gx += 2) {
            ++cells;
            bool any = false;
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx) any = any || s.solidAt(0, gx + dx, gy + dy);
            solid += any;
        }
    ASSERT_LT(solid, cells);  // the picture has transparent parts
    qm::obj_vaporizer* v = qm::create_vaporizer(m.x, m.y, m.hurt_sprite);
    step();
    EXPECT_TRUE(v->visible);
    EXPECT_FALSE(rt::instance_exists<qm::obj_whtpxlgrav>());
    step();
    EXPECT_FALSE(v->visible);
    EXPECT_EQ(size_t(rt::instance_number<qm::obj_whtpxlgrav>()), solid);
    step(25);  // each pixel fades out in about 21 frames
    EXPECT_FALSE(rt::instance_exists<qm::obj_whtpxlgrav>());
    EXPECT_TRUE(rt::instance_exists<qm::obj_vaporizer>());  // hidden until the turn's end
    ctl().stage = 8;
    ctl().turnEnd();
    EXPECT_FALSE(rt::instance_exists<qm::obj_vaporizer>());
}

// Every plain line a monster says fits inside its bubble: four lines of
// monster speech (20 px each, typed 5 px below the bubble's top) once
// lost their last line under the wide bubble's edge.
TEST_F(BattleTest, PlainLinesFitTheirBubbles) {
    for (double area : {0.0, 1.0}) {
        for (const qm::BattleRow& row : qm::battle_group(area)) {
            begin(row.key, area);
            for (int n = 1; n <= 3; ++n) {
                qm::obj_monster* m = slot(n);
                if (!m) continue;
                auto* bubble = dynamic_cast<qm::obj_bubble*>(rt::engine().find(m->textbox));
                if (!bubble) continue;
                const int height = rt::sprite_get_height(bubble->sprite_index);
                for (const std::string& line : m->msg_plain) {
                    if (line.empty()) continue;
                    const long lines = std::count(line.begin(), line.end(), '&') + 1;
                    EXPECT_LE(5 + lines * 20, height) << row.key << ": " << line;
                }
            }
        }
    }
}

}  // namespace battle_test
