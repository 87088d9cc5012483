// The BattleTable: one row per battle key, in two groups by chapter
// (global.area 0 the mines, 1 the forest and the circus).
#pragma once

#include <string>
#include <vector>

namespace qm {

struct SlotRow {
    int slot = 1;            // obj_monster1 .. obj_monster3
    double x = 0, y = 0;
    std::string name;
    double hp = 0, atk = 0, def = 0, act_tospare = -1, times = 1;
    double triple_visible = 1, boss = 0;
};

SlotRow slot_row(int n, double x, double y, const char* name, double hp, double atk, double def,
                 double act_tospare, double times);

enum class Background { Chapter, Boss, Railway, None };

struct BattleRow {
    std::string key;
    std::vector<SlotRow> slots;
    std::string music;              // "" none; "theme" the chapter's theme
    Background background = Background::Chapter;
    std::string keeper;             // progress keeper created before the slots
    std::string afterSlots;         // an object created right after the slots
    double afterX = 0, afterY = 0;
    int flag = -1;                  // story flag set when the battle begins
    double flagValue = 1;
    bool bossBattle = false;        // nonboss_spare 0
    bool silentAfterActions = false;  // plains 1, 0, 0, 0
    bool tutorial = false;
};

// The row of `key` in the group of `area`; null when that group lacks it.
const BattleRow* battle_row(double area, const std::string& key);
const std::vector<BattleRow>& battle_group(double area);

}  // namespace qm
