// obj_battlecontroller, the turn machine of every battle. `stage`:
//    0 the menu of the four buttons     1 the target list
//    2 the ACT options of the target    3 the med-kit list
//    4 MERCY: Spare and Flee            5 the action text of ACT or ITEM
//    7 the monsters speak               8 the attack bar, then the monsters' attack
//    9 the victory text                11 the flight
// Alarm 0 ends the monsters' turn, alarm 1 ends a flight. The player's turn
// is in controller_menu.cpp, the monsters' turn and the battle's end in
// controller_turn.cpp, the drawing in controller_draw.cpp.
#pragma once

#include <array>
#include <string>

#include "dialogue/links.h"
#include "runtime/object.h"

namespace qm {

class obj_heartchooser;
class obj_monster;

class obj_battlecontroller : public rt::GameObject, public BattleLink {
    RT_OBJECT(obj_battlecontroller, rt::GameObject)
public:
    double stage = 0;
    std::array<std::string, 6> boxname{"迷你医药箱", "小号医药箱", "中号医药箱",
                                       "大号医药箱", "特大号医药箱", "究极医药箱"};
    std::string trait = "RED";
    double player_hp = 0, player_maxhp = 0, player_lv = 0;
    std::string player_name;
    double orangemeter = 0, orangemeter_max = 80;
    double ometer_x = -80, ometer_xn = -80;
    double runavailable = 1;
    double previous_attack = -1;
    double item_page = 0;
    std::string msg_greet;
    std::array<double, 4> plains{1, 1, 1, 1};
    double last_tab = 1;
    double nonboss_spare = 1;
    // How the battle ended, for the trace: "won", "spared", "fled" or "lost".
    std::string outcome;
    void fields(rt::Fields& f) override {
        f("stage", stage)("boxname", boxname)("trait", trait)("player_hp", player_hp)("player_maxhp", player_maxhp);
        f("player_lv", player_lv)("player_name", player_name)("orangemeter", orangemeter);
        f("orangemeter_max", orangemeter_max)("ometer_x", ometer_x)("ometer_xn", ometer_xn);
        f("runavailable", runavailable)("previous_attack", previous_attack)("item_page", item_page);
        f("msg_greet", msg_greet)("plains", plains)("last_tab", last_tab)("nonboss_spare", nonboss_spare);
        f("outcome", outcome);
    }

    void onCreate() override;
    void onStep() override;
    void onDraw() override;
    void onAlarm(int n) override;
    void onUserEvent(int n) override;
    void onRoomEnd() override;

    void linkSetStage(double s) override { stage = s; }

    // The greeting box: global.msg[0] = msg_greet, typed at (42, 245).
    void openGreeting();
    // The start of the monsters' turn: stage 8, the soul, the attack.
    void turnStart();
    // The end of the monsters' turn (alarm 0).
    virtual void turnEnd();
    // Whether MERCY shows the Flee row in this battle.
    virtual bool fleeRow() const;

protected:
    // ---- where an older controller differs
    // How far below the live rows the menu lists stand.
    virtual double rowDrop() const { return 0; }
    // The y of list row r (0 to 2), and of the menu heart beside it.
    double rowY(double r) const { return 270 + rowDrop() + 35 * r; }
    double heartRowY(double r) const { return rowY(r) + 8; }
    // FIGHT on a target: the attack bar and its aim.
    virtual void startFight();
    // ITEM from the buttons; false leaves the menu where it is.
    virtual bool openItems();
    virtual void stageItems();
    virtual void drawItems();
    virtual void actChosen(int option);
    // The Flee row chosen; false when it does nothing.
    virtual bool flee();
    // Whether the monsters speak after the action text of menu `tab`
    // (1 ACT, 2 ITEM, 3 MERCY).
    virtual bool speaksAfter(double tab) const { return plains[size_t(tab)] == 1; }
    // Stage 7: whether a confirm now ends the monsters' speech.
    virtual bool speechDone() const;
    virtual void chooseAttack();
    virtual bool heatMeter() const { return true; }
    // A death counted in the slot's ini file.
    virtual void countDeath();
    virtual double leaveTo() const;
    // The action text's start: the heart hidden, stage 5, the select sound.
    void beginActionText(double tab);
    // The end of the battle in the trace.
    void traceEnd(const std::string& key);
    void placeHeart(double hx, double hy);
    // A cancel in a menu: back to the buttons, with the greeting again.
    void backToButtons();
    void leave();

private:
    // ---- the player's turn (controller_menu.cpp)
    void perFrame();
    void stageMenu();
    void stageTargets();
    void stageAct();
    void stageMercy();
    void spare();
    void stageText();
    void heartToButton();
    void heartToTarget();
    void heartToOption();

    // ---- the monsters' turn and the end (controller_turn.cpp)
    bool deathTest();
    void stageSpeech();
    void stageVictory();
    void stageFlight();
    double bossRule(double count);

    // ---- drawing (controller_draw.cpp)
    void drawTargets();
    void drawActOptions();
    void drawMercy();
    void drawHud();

    bool dying_ = false;
};

obj_battlecontroller* the_controller();

// The battle's text boxes are done: one exists, and no confirm can show
// anything more of them.
bool battle_text_done();
// Some writer exists and has typed its whole page (the victory text).
bool battle_text_typed();
bool battle_writer_exists();
// Opens a battle writer at (x, y) with the pages of global.msg, after
// global.msc and global.typer are set.
rt::GameObject* battle_writer(double x, double y);
// The raw keys of the menus; a cleared key stays cleared for the frame.
void clear_confirm_keys();   // Z and Enter
void clear_cancel_keys();    // X and Shift

}  // namespace qm
