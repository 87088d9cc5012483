// A text box in a test room: the game's fonts, sprites, voices and message
// texts, the room table's rooms (empty, with a 320 x 240 view), the
// dialogue types, and stand-ins for the objects the text box reaches into.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/globals.h"
#include "dialogue/links.h"
#include "dialogue/obj_writer.h"
#include "platform/sdl/sdl_assets.h"
#include "runtime/api.h"

namespace dialogue_test {

// The storage box, the shop, the trader, the menu, the save point and the
// battle pieces as far as the text box sees them.
struct obj_chest : rt::GameObject, qm::StorageBoxLink {
    RT_OBJECT(obj_chest, rt::GameObject)
    std::string chest = "OFF";
    std::string linkChest() const override { return chest; }
    void linkSetChest(const std::string& s) override { chest = s; }
};
struct obj_shop_controller : rt::GameObject, qm::ShopLink {
    RT_OBJECT(obj_shop_controller, rt::GameObject)
    std::string tab = "MENU";
    std::string linkTab() const override { return tab; }
};
struct obj_sellitems : rt::GameObject, qm::SellerLink {
    RT_OBJECT(obj_sellitems, rt::GameObject)
    double my_gold = 0;
    double linkMyGold() const override { return my_gold; }
    void linkSetMyGold(double g) override { my_gold = g; }
};
struct obj_CMenu : rt::GameObject, qm::MenuLink {
    RT_OBJECT(obj_CMenu, rt::GameObject)
    double itemprev = 1;
    double linkItemprev() const override { return itemprev; }
};
struct obj_battlecontroller : rt::GameObject, qm::BattleLink {
    RT_OBJECT(obj_battlecontroller, rt::GameObject)
    static inline double stage = 0;  // outlives a room change
    void linkSetStage(double s) override { stage = s; }
};
struct obj_monster1 : rt::GameObject, qm::MonsterSlotLink {
    RT_OBJECT(obj_monster1, rt::GameObject)
    double tospare = 0;
    static inline int spoke = 0;  // outlives a room change
    double linkTospare() const override { return tospare; }
    void onUserEvent(int n) override { spoke += n == 4; }
};
struct obj_realzavovo : rt::GameObject {
    RT_OBJECT(obj_realzavovo, rt::GameObject)
};

class DialogueTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the game in `room` (an index of the room table).
    void enter(int room);
    // Opens a box with the caller's own pages (global.msc 0) at (x, y).
    qm::OBJ_WRITER* open(const std::vector<std::string>& pages, double typer = 5, double x = 0, double y = 0);
    // Opens a box on a message of the table.
    qm::OBJ_WRITER* openMessage(double msc, double x = 0, double y = 0);
    qm::OBJ_WRITER* writer() const { return rt::instance_first<qm::OBJ_WRITER>(); }

    void step(int frames = 1);
    // One frame with `key` pressed.
    void press(int key);
    void confirm() { press(rt::vk::enter); }
    void cancel() { press(rt::vk::shift); }

    // The characters drawn in the last frame, in order, as UTF-8, and where.
    struct Drawn {
        std::string text;
        double x, y;
        rt::Color color;
        int font;
        double scale, angle;
    };
    std::vector<Drawn> drawn() const;
    std::string drawnText() const;
    // Voice blips started since the last call, by sound name.
    std::vector<std::string> takeBlips();

    rt::Engine e;
    rt::sdl::SdlGlyphSource glyphs;
    std::vector<std::string> started;
};

}  // namespace dialogue_test
