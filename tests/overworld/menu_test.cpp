// The in-game menu: its tabs, the item list's limits, item descriptions that
// close the menu, and the status page.
#include <variant>

#include "core/globals.h"
#include "core/room_table.h"
#include "core/writer_link.h"
#include "overworld/menu.h"
#include "tests/overworld/fixture.h"

namespace ow_test {
namespace {

using qm::global;

class Menu : public OverworldTest {
protected:
    void SetUp() override {
        OverworldTest::SetUp();
        enter(buildRoom(150, 150, {}));
    }
    qm::obj_CMenu* menu() { return rt::instance_first<qm::obj_CMenu>(); }
    void carry(std::vector<double> ids) {
        for (size_t i = 0; i < 9; ++i) global.item[long(i)] = i < ids.size() ? ids[i] : 0;
    }
    // The texts drawn in the last frame.
    std::vector<std::string> drawnTexts() const {
        std::vector<std::string> out;
        for (const rt::DrawCommand& c : e.draw.commands)
            if (auto* t = std::get_if<rt::DrawText>(&c.op)) out.push_back(t->text);
        return out;
    }
    // Menu, down to the status entry, Confirm: the page is drawn.
    void openStatus() {
        press(kC);
        press(kDown);
        press(kZ);
        step();
    }
    bool drew(const std::string& text) const {
        for (const std::string& t : drawnTexts())
            if (t == text) return true;
        return false;
    }
};

TEST_F(Menu, WithNothingCarriedItemIsGreyAndRefusedButStatusOpens) {
    carry({});
    press(kC);
    ASSERT_NE(menu(), nullptr);
    press(kZ);
    EXPECT_EQ(menu()->tab, "MENU");
    press(kDown);
    press(kZ);
    EXPECT_EQ(menu()->tab, "状态");
    EXPECT_EQ(player().x, 150);  // held while the menu is open
}

TEST_F(Menu, TheItemListStopsAtTheLastItemAndCancelGoesBack) {
    carry({2, 5, 6});
    press(kC);
    press(kZ);
    ASSERT_EQ(menu()->tab, "物品");
    EXPECT_EQ(menu()->selected, 1);
    press(kUp);
    EXPECT_EQ(menu()->selected, 1);
    for (int i = 0; i < 3; ++i) press(kDown);
    EXPECT_EQ(menu()->selected, 3);
    press(kC);  // the menu key does nothing off the first tab
    ASSERT_NE(menu(), nullptr);
    press(kX);
    EXPECT_EQ(menu()->tab, "MENU");
    EXPECT_EQ(menu()->selected, 1);
    press(kX);
    EXPECT_EQ(menu(), nullptr);
    press(kC);
    ASSERT_NE(menu(), nullptr);
    press(kC);  // on the first tab it closes the menu
    EXPECT_EQ(menu(), nullptr);
}

TEST_F(Menu, DescribingTheGoldCoinPaysAndTheBoxClosesTheMenu) {
    carry({2, 8, 6});
    global.gold = 5;
    press(kC);
    press(kZ);
    press(kDown);
    press(kZ);
    ASSERT_NE(menu(), nullptr);
    EXPECT_EQ(menu()->itab, 2);
    EXPECT_FALSE(menu()->visible);
    EXPECT_TRUE(qm::writer_exists());
    EXPECT_EQ(global.gold, 35);
    closeText();
    EXPECT_EQ(menu(), nullptr);
    EXPECT_EQ(global.item[0], 2);
    for (int i = 0; i < 8; ++i) EXPECT_NE(global.item[i], 8) << i;
    EXPECT_TRUE(qm::player_free());
}

// A description box taken away without its page end (a scene may do it)
// must not leave the invisible menu holding the player.
TEST_F(Menu, AMenuWhoseDescriptionBoxIsGoneClosesItself) {
    carry({5});
    press(kC);
    press(kZ);
    press(kZ);
    ASSERT_TRUE(qm::writer_exists());
    qm::writer_destroy_all();
    step(2);
    EXPECT_EQ(menu(), nullptr);
    hold({kRight}, 3);
    EXPECT_EQ(player().x, 159);
}

TEST_F(Menu, TheStatusPageShowsWhatIsStillNeededForTheNextLevel) {
    struct Case {
        double lv, xp;
        std::string line;
    };
    for (const Case& c : {Case{9, 1000, "下级: 200"}, Case{10, 1500, "下级: 0"}, Case{1, 4, "下级: 6"}}) {
        SCOPED_TRACE(c.line);
        global.lv = c.lv;
        global.xp = c.xp;
        global.weapon = 3;
        global.armor = 4;
        openStatus();
        EXPECT_TRUE(drew(c.line));
        EXPECT_TRUE(drew("武器: 烧焦的平底锅"));
        EXPECT_TRUE(drew("防具: 脏脏的围裙"));
        EXPECT_TRUE(drew("攻击 " + std::to_string(int(global.at)) + "(0)"));
        press(kX);
        press(kX);
        ASSERT_EQ(menu(), nullptr);
    }
}

// At the largest numbers every text of the status page stays inside its box,
// and the left column's lines stop before the right column starts.
TEST_F(Menu, TheStatusPageKeepsEveryTextInItsBoxAtTheLargestValues) {
    global.lv = 20;
    global.xp = 99999;
    global.hp = global.maxhp = 999;
    global.at = global.df = global.adef = 999;
    global.gold = 99999;
    global.weapon = 3;
    global.armor = 4;
    global.atlv = 1;
    openStatus();
    ASSERT_TRUE(drew("武器: 烧焦的平底锅"));
    const double vx = rt::view_xview();
    std::vector<const rt::DrawText*> texts;
    for (const rt::DrawCommand& c : e.draw.commands)
        if (auto* t = std::get_if<rt::DrawText>(&c.op)) texts.push_back(t);
    int checked = 0;
    for (const rt::DrawText* t : texts) {
        SCOPED_TRACE(t->text);
        rt::draw_set_font(t->font);
        const double right = t->x + rt::string_width(t->text) * t->xscale;
        double limit = t->x < vx + 92 ? vx + 85 - 3 : vx + 258 - 3;
        for (const rt::DrawText* other : texts)
            if (other->y == t->y && other->x > t->x && other->x < limit) limit = other->x - 2;
        EXPECT_LE(right, limit);
        ++checked;
    }
    EXPECT_GE(checked, 12);
}

TEST_F(Menu, ThePlayersNameBoxSitsOnTheHalfAwayFromThePlayer) {
    for (double y : {150.0, 60.0}) {
        SCOPED_TRACE(y);
        placePlayer(150, y, 270);
        step();
        press(kC);
        step();
        bool found = false;
        for (const rt::DrawCommand& c : e.draw.commands)
            if (auto* t = std::get_if<rt::DrawText>(&c.op); t && t->text == global.charname)
                found = t->y == rt::view_yview() + (y >= rt::view_yview() + 110 ? 170 : 30);
        EXPECT_TRUE(found);
        press(kX);
    }
}

}  // namespace
}  // namespace ow_test
