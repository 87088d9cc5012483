// Vill, a kind mole of an older one-monster battle that no battle of the
// game starts. He teaches getting hurt, dying and saving; his face follows
// the text's expression while a text box types.
#pragma once

#include <array>
#include <string>

#include "runtime/object.h"

namespace qm {

class obj_vill_battle : public rt::GameObject {
    RT_OBJECT(obj_vill_battle, rt::GameObject)
public:
    std::string name = "Vill";
    double hp = 80, hpm = 80, atk = 1, def = 20;
    std::string voice = "snd_txtvil";
    std::array<std::string, 2> act{"* 查看", "* 交谈"};
    std::array<std::string, 2> act_text{"* VILL - ATK 1 DEF 20&* A kind mole. He wants&  to teach you./%",
                                        "* You talk to Vill.&* He nods slowly./%"};
    int bubble = rt::noone;
    void fields(rt::Fields& f) override {
        f("name", name)("hp", hp)("hpm", hpm)("atk", atk)("def", def)("voice", voice)("act", act)(
            "act_text", act_text)("bubble", bubble);
    }
    void onCreate() override;
    void onAlarm(int n) override;
    void onStep() override;
};

}  // namespace qm
