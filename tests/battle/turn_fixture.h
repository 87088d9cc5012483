// A monsters' turn with an attack of the test's own: the probe sets the
// box, the soul mode and the timer that the case asks for.
#pragma once

#include <functional>

#include "battle/attack_registry.h"
#include "shell/gamestart.h"
#include "tests/battle/fixture.h"

namespace battle_test {

class TurnTest : public BattleTest {
protected:
    static constexpr double kProbe = 990;

    // Starts a monsters' turn of 小毛茸 whose attack is `probe`.
    void startTurn(std::function<void()> probe, const std::string& key = "小毛茸", double area = 0) {
        probe_ = std::move(probe);
        qm::attack_register("atk_probe", kProbe, [this] { probe_(); });
        begin(key, area);
        for (int n = 1; n <= 3; ++n)
            if (qm::obj_monster* m = slot(n)) m->atk1 = m->atk2 = m->atk3 = kProbe;
        ctl().turnStart();
    }
    // A probe for a soul mode in the home box, with a long turn.
    static std::function<void()> mode(double soulmode, int frames = 300) {
        return [soulmode, frames] {
            qm::global.soulmode = soulmode;
            qm::the_controller()->alarm[0] = frames;
        };
    }

private:
    std::function<void()> probe_;
};

}  // namespace battle_test
