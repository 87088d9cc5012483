/*
 * Builds the battle rows of two areas once, on the first request, and finds them by key. Small
 * helpers make a slot or a row and return it by value, so a plain battle is one nested expression,
 * and a row with special settings is held in a variable until they are assigned. The key is what
 * callers search for and need not match the slot names, as with Sadshroom and Cloud Family.
 */
#include "battle/battle_table.h"

namespace qm {

// Leaves triple_visible at 1 and boss at 0, their defaults, for boss and silent to change.
SlotRow slot_row(int n, double x, double y, const char* name, double hp, double atk, double def,
                 double act_tospare, double times) {
    SlotRow s;
    s.slot = n;
    s.x = x;
    s.y = y;
    s.name = name;
    s.hp = hp;
    s.atk = atk;
    s.def = def;
    s.act_tospare = act_tospare;
    s.times = times;
    return s;
}

namespace {

// A short name for slot_row, which keeps the table lines below readable.
constexpr auto slot = slot_row;

// Works on a copy and returns it, so it can be nested with silent in either order.
SlotRow boss(SlotRow s) {
    s.boss = 1;
    return s;
}

SlotRow silent(SlotRow s) {
    s.triple_visible = 0;
    return s;
}

// Sets only what every battle needs. The other fields keep the defaults of BattleRow, such as the
// Chapter background and flag -1.
BattleRow row(const char* key, std::vector<SlotRow> slots, const char* music) {
    BattleRow r;
    r.key = key;
    r.slots = std::move(slots);
    r.music = music;
    return r;
}

std::vector<BattleRow> mines() {
    std::vector<BattleRow> g;
    BattleRow tut = row("Kestrin tutorial", {slot(1, 270, 70, "Kestrin tutorial", 99999, 99, 99, 0, 999999)}, "");
    tut.background = Background::None;
    tut.tutorial = true;
    g.push_back(tut);
    g.push_back(row("小毛茸", {slot(1, 230, 90, "小毛茸", 20, 4, 3, -1, 1)}, "mus_battle"));
    g.push_back(row("Sadshroom", {slot(1, 118, 138, "悲伤蘑菇", 35, 3, 5, -1, 2)}, "mus_battle"));
    g.push_back(row("小刺头", {slot(1, 220, 138, "小刺头", 55, 3, 5, -1, 2)}, "mus_battle"));
    g.push_back(row("笔记本", {slot(1, 320, 130, "笔记本", 40, 4, 5, 5, 1)}, "mus_battle"));
    g.push_back(row("街机怪", {slot(1, 320, 116, "街机怪", 60, 4, 5, -1, 2)}, "mus_retrobattle"));
    g.push_back(row("吹风兵", {slot(1, 320, 114, "吹风兵", 70, 4, 5, 4, 1)}, "mus_battle"));
    g.push_back(row("爆弹王", {slot(1, 220, 126, "爆弹王", 50, 4, 5, -1, 1)}, "mus_battle"));
    // bossBattle belongs to the row and boss to a slot, and they are set apart: this row is a boss
    // battle though its slot keeps boss at 0.
    BattleRow zivad = row("丝枷特", {slot(1, 260, 30, "丝枷特", 180, 3, 9, -1, 2)}, "mus_molestheme");
    zivad.bossBattle = true;
    zivad.flag = 7;
    zivad.background = Background::Railway;
    g.push_back(zivad);
    BattleRow varero = row("库铂", {boss(slot(1, 250, 70, "库铂", 360, 4, 20, -1, 9))}, "mus_perseverant");
    varero.bossBattle = true;
    varero.flag = 12;
    varero.background = Background::Boss;
    g.push_back(varero);
    return g;
}

std::vector<BattleRow> forest() {
    std::vector<BattleRow> g;
    g.push_back(row("冰淇淋", {slot(1, 220, 100, "冰淇淋", 110, 3, 5, -1, 1)}, "theme"));
    g.push_back(row("雪宝", {slot(1, 220, 110, "雪宝", 100, 6, 7, -1, 1)}, "theme"));
    // Two monsters share this battle. Their slot numbers must differ, since each number stands for
    // its own monster object.
    g.push_back(row("Cloud Family",
                    {slot(1, 290, 90, "云朵", 130, 4, 5, -1, 1), slot(2, 190, 120, "小云朵", 80, 1, 3, -1, 1)},
                    "theme"));
    g.push_back(row("瞎子幽灵", {slot(1, 220, 10, "瞎子幽灵", 130, 3, 6, -1, 1)}, "theme"));
    g.push_back(row("子猴", {slot(1, 220, 80, "子猴", 110, 4, 2, -1, 3)}, "theme"));
    g.push_back(row("西蒙", {slot(1, 300, 60, "西蒙", 170, 7, 5, -1, 3)}, "theme"));
    g.push_back(row("笔记本电脑", {slot(1, 310, 140, "笔记本电脑", 150, 4, 2, 2, 3)}, "theme"));
    BattleRow seally = row("丝涟", {slot(1, 270, 60, "丝涟", 270, 7, 8, -1, 9)}, "mus_seallyfight");
    seally.bossBattle = true;
    seally.flag = 15;
    seally.background = Background::Boss;
    g.push_back(seally);
    BattleRow two = row("比利特雷弗",
                        {boss(slot(1, 180, 50, "比利", 270, 4, 999, -1, 9)),
                         boss(slot(2, 320, 50, "特雷弗", 340, 4, 999, -1, 9))},
                        "mus_rurazevudude_boss");
    two.bossBattle = true;
    two.keeper = "obj_rurazevudude_actingprogressor";
    two.afterSlots = "obj_battlezavovo";
    two.afterX = 640;
    two.afterY = 140;
    two.flag = 26;
    two.background = Background::None;
    g.push_back(two);
    BattleRow three = row("斯密祈",
                          {silent(boss(slot(1, 10, 80, "比利", 270, 4, 999, -1, 9))),
                           silent(boss(slot(2, 500, 90, "特雷弗", 340, 4, 999, -1, 9))),
                           boss(slot(3, 300, 60, "斯密祈", 340, 4, 999, -1, 9))},
                          "mus_brave");
    three.bossBattle = true;
    three.silentAfterActions = true;
    three.keeper = "obj_zavovo_actingprogressor";
    // The same flag as the battle before, but with value 2 instead of the default 1, so the flag
    // tells which of the two began last.
    three.flag = 26;
    three.flagValue = 2;
    three.background = Background::None;
    g.push_back(three);
    return g;
}

}  // namespace

const std::vector<BattleRow>& battle_group(double area) {
    // Built on the first call and never changed afterwards, so references and row pointers taken
    // from these lists stay valid while the program runs.
    static const std::vector<BattleRow> kMines = mines(), kForest = forest(), kNone;
    // An area other than 0 or 1 gets the empty list, so a lookup there ends in null rather than in
    // a wrong row.
    return area == 0 ? kMines : area == 1 ? kForest : kNone;
}

const BattleRow* battle_row(double area, const std::string& key) {
    // The first match wins, so a second row with the same key in one group would never be found.
    for (const BattleRow& r : battle_group(area))
        if (r.key == key) return &r;
    return nullptr;
}

}  // namespace qm
