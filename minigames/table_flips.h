// The killing route's tables: examined from below, a table is flipped over
// and the 25 G it held are picked up, once in the whole game for each.
#pragma once

#include "minigames/table_trigger.h"

namespace qm {

class obj_tableflip;

class TableFlip : public AskedFromBelow {
    RT_OBJECT(TableFlip, AskedFromBelow)
public:
    void onCreate() override;

protected:
    void runAct(int k) override;
    // The story entry that remembers this table's flip.
    virtual int entry() const = 0;

private:
    obj_tableflip* table() const;
};

class obj_3cups_flip : public TableFlip {
    RT_OBJECT(obj_3cups_flip, TableFlip)
    int entry() const override { return 9; }
};
class obj_snailrace_flip : public TableFlip {
    RT_OBJECT(obj_snailrace_flip, TableFlip)
    int entry() const override { return 10; }
};

// A table prop, its animation the flip; at rest on its first or last frame.
class obj_tableflip : public rt::GameObject {
    RT_OBJECT(obj_tableflip, rt::GameObject)
public:
    std::string picture = "spr_tableflip_cups";
    void onCreate() override;
    void onRoomStart() override;
    void onAnimationEnd() override;
    void fields(rt::Fields& f) override { f("picture", picture); }
    void showFlipped();
    void flip();
};

// What stands on a table (cups, snails) is drawn in front of it.
double on_table_depth(double y);

}  // namespace qm
