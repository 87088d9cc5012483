// The older pause menu and its opener. No code of the game creates either
// or sets the opener's `j`, so the menu stays closed wherever a room places
// them; it is kept as it was, with its pages, for a room that wants it.
#pragma once

#include "runtime/object.h"

namespace qm {

// The legacy box: ten item ids in global.flag[300..309].
constexpr int kLegacyBoxFirst = 300, kLegacyBoxSlots = 10;

// Fills global.itemname[0..10] with " " and then with the inventory names of
// the ids in global.flag[base..base + 10]; only flags 300 to 310 are read, so
// a stray base never names other flags as items.
void scr_storagename(int base);

// Opens the menu on a box page three frames after its creation: `j` 1 the
// page that puts items into the box, 2 the one that takes them out.
class obj_storagemenu : public rt::GameObject {
    RT_OBJECT(obj_storagemenu, rt::GameObject)
public:
    double j = 0;
    void fields(rt::Fields& f) override { f("j", j); }

    void onCreate() override;
    void onAlarm(int n) override;
};

// The menu: it draws and reads the keys in its drawing, while
// global.interact is 5, on the page global.menuno with the cursor
// global.menucoord[menuno].
class obj_overworldcontroller : public rt::GameObject {
    RT_OBJECT(obj_overworldcontroller, rt::GameObject)
public:
    double selected3 = 0;  // kept, not used
    void fields(rt::Fields& f) override { f("selected3", selected3); }

    void onCreate() override;
    void onDraw() override;

private:
    void firstPage();
    void itemPage();
    void statsPage();
    void cellPage();
    void savePage();
    void actionPage();
    void putPage();
    void takePage();
    void drawSmallBox() const;
    void drawItems(double heartRow) const;
};

}  // namespace qm
