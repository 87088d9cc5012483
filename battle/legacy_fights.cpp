/*
 * Fills the shared battle globals for a battle chosen by number; a number other than 0 or 1
 * changes only global.battle.
 */
#include "battle/legacy_fights.h"

#include "core/globals.h"

namespace qm {

namespace {

struct OldMonster {
    const char* name;
    double hp, maxhp, power, def;
};

// Slot 0 takes the monster, while slots 1 and 2 and the rewards are blanked, so nothing of an
// earlier fight stays in them.
void one_monster(const OldMonster& m) {
    for (long i = 0; i < 3; ++i) {
        global.monster[i] = i == 0 ? 1 : 0;
        global.monstername[i] = i == 0 ? m.name : "";
        global.monsterhp[i] = i == 0 ? m.hp : 0;
        global.monstermaxhp[i] = i == 0 ? m.maxhp : 0;
        global.bulletpwr[i] = i == 0 ? m.power : 0;
        global.monsterdef[i] = i == 0 ? m.def : 0;
    }
    global.xpreward.fill(0);
    global.goldreward.fill(0);
}

constexpr OldMonster kTestmon{"Testmon", 20, 0, 0, 0};
constexpr OldMonster kBramkin{"Bramkin", 999, 999, 20, 20};

}  // namespace

void scr_prepare_fight_old(double n) {
    if (n == 0) one_monster(kTestmon);
    if (n == 1) one_monster(kBramkin);
    global.battle = n;
}

void scr_prepare_fight(double n) {
    if (n == 0) one_monster(kTestmon);
    if (n == 1) global.battlename = "Bramkin Teach";
    global.battle = n;
}

}  // namespace qm
