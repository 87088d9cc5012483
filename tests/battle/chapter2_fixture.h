// A monsters' turn of a chapter-2 battle: the turn the battle picks, or one
// attack run alone in it.
#pragma once

#include <string>

#include "battle/attack_registry.h"
#include "battle/soul.h"
#include "dialogue/obj_writer.h"
#include "tests/battle/fixture.h"

namespace battle_test {

class Chapter2Test : public BattleTest {
protected:
    // Enters the battle `key` and starts a monsters' turn that runs `attack`,
    // with HP enough to stand in every hazard.
    void attackAlone(const std::string& key, const std::string& attack) {
        begin(key, 1);
        qm::global.hp = ctl().player_hp = 500;
        ctl().stage = 8;
        rt::instance_destroy_all<qm::OBJ_WRITER>();
        rt::instance_create<qm::obj_heartmove>(320, 320);
        qm::attack_run(attack);
    }
    // Steps until the monsters' turn is over; the frames it took.
    int untilTurnEnd(int limit = 2000) {
        return stepUntil([this] { return ctl().stage != 8; }, limit);
    }
    template <class T>
    std::vector<T*> all() const { return e.all<T>(); }
};

}  // namespace battle_test
