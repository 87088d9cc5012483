// obj_monster_main, the older single-object monster that the older
// controller's battles use; its slot number is a field instead of a type.
// It sets up from the older monster set, plays its monster's music, and
// unlike the live slots every hit pays it a little EXP and gold, no kill
// is counted, and a monster left with a quarter of its HP is spareable at
// once. It says no new greeting at the turn end.
#pragma once

#include "battle/bubbles.h"
#include "battle/monster_slot.h"

namespace qm {

class obj_monster_main : public obj_monster {
    RT_OBJECT(obj_monster_main, obj_monster)
public:
    static constexpr long kMostPaid = 20;
    double slot = 1;
    void fields(rt::Fields& f) override {
        obj_monster::fields(f);
        f("slot", slot);
    }

    void onUserEvent(int n) override;
    int slotNumber() const override { return int(slot); }
    const MonsterRecord* record() const override;

protected:
    void payHit() override;
    void countKill() override {}
    obj_bubble* createBubble(const BubbleLook& look) override;
    bool writerAt(const obj_bubble& bubble, double& dx, double& dy) const override;
};

// Bramkin's bubble background, behind its words in the lesson.
class obj_bramkin_blconbg : public obj_bubble {
    RT_OBJECT(obj_bramkin_blconbg, obj_bubble)
public:
    void onCreate() override;
    bool writerOffset(double& dx, double& dy) const override;
};

}  // namespace qm
