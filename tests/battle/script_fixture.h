// A monsters' turn of a battle whose attack is a script the test names, so
// that a boss's patterns can be taken one at a time.
#pragma once

#include <string>

#include "battle/attack_registry.h"
#include "tests/battle/fixture.h"

namespace battle_test {

class ScriptTest : public BattleTest {
protected:
    static constexpr double kProbe = 991;

    // Enters the battle `key` and starts a monsters' turn running `script`;
    // the frame the script ran in is frame 0, so step(n) reaches frame n.
    void startScript(const std::string& key, const std::string& script) {
        begin(key);
        qm::attack_register("atk_script_probe", kProbe, [script] { qm::attack_run(script); });
        qm::obj_monster* m = slot(1);
        ASSERT_NE(m, nullptr);
        const std::string name = m->name;
        m->name = "probe";  // takes the slot's own attack choice instead of the boss rule
        m->atk1 = m->atk2 = m->atk3 = kProbe;
        ctl().turnStart();
        m->name = name;
    }
    template <class T>
    std::vector<T*> all() const {
        return e.all<T>();
    }
    // Frames until the turn ends (the stage leaves 8), -1 if it does not.
    int framesToTurnEnd(int limit = 1000) {
        return stepUntil([this] { return ctl().stage != 8; }, limit);
    }
};

}  // namespace battle_test
