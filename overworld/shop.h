// The shop: a room one view in size with the shopkeeper and a menu. The
// player buys from four goods and leaves by Exit, which fades back to the
// room the player came from. Positions are screen positions (room = view).
#pragma once

#include <array>
#include <string>

#include "dialogue/links.h"
#include "runtime/object.h"

namespace qm {

class obj_shopkeeper_body : public rt::GameObject {
    RT_OBJECT(obj_shopkeeper_body, rt::GameObject)
public:
    std::array<double, 4> item{8, 9, 10, 11};
    std::array<double, 4> item_cost{45, 15, 30, 500};
    std::array<double, 4> item_stack{2, 1, 2, 1};
    std::array<std::string, 4> itemname;
    std::string buy_dlg = "* 想 买 什 么 ?";
    std::string expensive_dlg = "* 你 没 钱 。";
    std::string nospace_dlg = "* 你 没 有&  足 够 的&  空 间 。";
    std::string itembuy_dlg = "* 谢 谢 惠 顾 !";
    std::string exit_dlg = "* Bye!/%%";
    double shake = 1, xx = 0, xspd = 5;  // the shake when the player comes in
    void fields(rt::Fields& f) override {
        f("item", item)("item_cost", item_cost)("item_stack", item_stack)("itemname", itemname)("buy_dlg", buy_dlg);
        f("expensive_dlg", expensive_dlg)("nospace_dlg", nospace_dlg)("itembuy_dlg", itembuy_dlg);
        f("exit_dlg", exit_dlg)("shake", shake)("xx", xx)("xspd", xspd);
    }
    void onCreate() override;
    void onStep() override;
};

class obj_shop_controller : public rt::GameObject, public ShopLink {
    RT_OBJECT(obj_shop_controller, rt::GameObject)
public:
    std::string tab = "MENU";  // "MENU", "BUY" or "EXIT"
    double selected = 1;       // 1-4 on "MENU", 1-5 on "BUY"
    double itemspace = 0;      // carried items, 0-8
    void fields(rt::Fields& f) override { f("tab", tab)("selected", selected)("itemspace", itemspace); }

    void onCreate() override;
    void onStep() override;
    void onRoomStart() override;
    void onRoomEnd() override;
    void onDraw() override;
    std::string linkTab() const override { return tab; }

private:
    void stepMenu(obj_shopkeeper_body& keeper);
    void stepBuy(obj_shopkeeper_body& keeper);
};

// A shop line: replaces the text box with one showing `line` at (x, y).
void shop_say(const std::string& line, double x, double y);

// The stock records global.flag[508..511] hold stock + 1, so that 0 still
// means "nothing recorded" and a sold-out good stays sold out.
constexpr int kStockFlag = 508;

}  // namespace qm
