// obj_battlecontroller_, the older battle controller, which no room of the
// game reaches: it runs the older battles "Hat", "Hat and Worm" and the
// lesson "Bramkin Teach" with the live controller's stages and menus. Where
// it differs: its rows stand 6 px lower; FIGHT is the purple bar and aim in
// a narrowed box; ITEM lists the carried items two a row, four a page, used
// the older way; ACT counts toward sparing for every monster, one page a
// text; the Flee row is always shown and does nothing; the monsters always
// speak after the action text, and their speech ends only at a closing page
// end. It has no heat meter, no flight and no death count, and leaves the
// music and the player's freedom as they are when the room ends.
#pragma once

#include <string>

#include "battle/controller.h"

namespace qm {

struct BattleRow;

class obj_battlecontroller_ : public obj_battlecontroller {
    RT_OBJECT(obj_battlecontroller_, obj_battlecontroller)
public:
    static constexpr double kLessonTurns = 3;
    double lesson_turn = 0;  // "Bramkin Teach": the monsters' turns begun
    void fields(rt::Fields& f) override {
        obj_battlecontroller::fields(f);
        f("lesson_turn", lesson_turn);
    }

    void onCreate() override;
    void onRoomEnd() override;
    void turnEnd() override;
    bool fleeRow() const override { return true; }

protected:
    double rowDrop() const override { return 6; }
    void startFight() override;
    bool openItems() override;
    void stageItems() override;
    void drawItems() override;
    void actChosen(int option) override;
    bool flee() override { return false; }
    bool speaksAfter(double) const override { return true; }
    bool speechDone() const override;
    void chooseAttack() override;
    bool heatMeter() const override { return false; }
    void countDeath() override {}
    double leaveTo() const override;

private:
    void lessonTurn();
    void placeItemHeart(int index);
};

// The monsters of an older battle key (slot numbers, places, stats); null
// for any other key.
const BattleRow* older_battle_row(const std::string& key);

}  // namespace qm
