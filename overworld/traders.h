// The two traders of the mines' shop rooms: the med-kit vending machine,
// which sells the six kinds of battle healing kit, at most five of each, and
// the sell-all trader, who buys every carried item at once for 15 G apiece.
#pragma once

#include <array>
#include <string>

#include "dialogue/links.h"
#include "overworld/solids.h"
#include "runtime/object.h"

namespace qm {

// Both traders stand in the way like walls; the player talks to them from beside.
class obj_buyboxes : public par_solid {
    RT_OBJECT(obj_buyboxes, par_solid)
public:
    double on = 0;        // 1 while the list is open
    double selected = 0;  // the highlighted kit, 0-5
    std::array<std::string, 6> boxname{"迷你医药箱", "小号医药箱", "中号医药箱",
                                       "大号医药箱", "特大号医药箱", "究极医药箱"};
    std::array<double, 6> boxcost{10, 20, 50, 75, 100, 150};
    std::array<double, 6> boxheal{10, 20, 40, 60, 80, 100};
    double afford = 0;
    void fields(rt::Fields& f) override {
        f("on", on)("selected", selected)("boxname", boxname)("boxcost", boxcost)("boxheal", boxheal);
        f("afford", afford);
    }
    void onCreate() override;
    void onStep() override;
    void onDrawEnd() override;
};

class obj_sellitems : public par_solid, public SellerLink {
    RT_OBJECT(obj_sellitems, par_solid)
public:
    double msc = 40;  // the offer comes from the message table
    double typer = 5;
    double items_count = 0;
    double my_gold = 0;  // the offer, 15 G a carried item
    void fields(rt::Fields& f) override {
        f("msc", msc)("typer", typer)("items_count", items_count)("my_gold", my_gold);
    }
    void onCreate() override;
    void onStep() override;
    void onUserEvent(int n) override;
    double linkMyGold() const override { return my_gold; }
    void linkSetMyGold(double gold) override { my_gold = gold; }
};

}  // namespace qm
