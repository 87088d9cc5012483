// The in-game menu: the first tab with ITEM and STAT, the item list and the
// status page. Choosing an item shows its description in a text box; when
// that box closes, the whole menu closes.
#pragma once

#include <string>

#include "dialogue/links.h"
#include "runtime/object.h"

namespace qm {

class obj_CMenu : public rt::GameObject, public MenuLink {
    RT_OBJECT(obj_CMenu, rt::GameObject)
public:
    std::string tab = "MENU";  // "MENU", "物品" (items) or "状态" (status)
    double selected = 1;       // 1-2 on the first tab, 1-8 on the item list
    double itab = 0;           // 0 the item list takes input; 2 a description is shown
    double itemprev = 1;       // the row whose item is described
    void fields(rt::Fields& f) override { f("tab", tab)("selected", selected)("itab", itab)("itemprev", itemprev); }

    void onCreate() override;
    void onStep() override;
    void onDraw() override;
    double linkItemprev() const override { return itemprev; }

private:
    void stepMenu();
    void stepItems();
    void stepStatus();
    void drawStatus(double vx, double vy) const;
};

// The experience still needed for the next level at `lv`; 0 from LV 10 on.
double exp_to_next_level(double lv, double xp);
// The names the status page gives the weapon and the armour ids.
std::string weapon_name(double weapon);
std::string armor_name(double armor);

}  // namespace qm
