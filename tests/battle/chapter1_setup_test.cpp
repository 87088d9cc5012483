// Every chapter-1 attack script's set-up: the box it asks for, where the
// soul starts and how its shield faces, the soul mode and the turn's length.
#include "battle/border.h"
#include "battle/controller.h"
#include "battle/soul.h"
#include "core/globals.h"
#include "tests/battle/script_fixture.h"

namespace battle_test {
namespace {

struct SetUpCase {
    const char* key;
    const char* script;
    double x1n, y1n, htn;
    double soulX, soulY, nextdir;
    double mode;
    int frames;  // the turn timer; 0 when an object of the attack sets it
};

const SetUpCase kCases[] = {
    {"小毛茸", "atk_fluffy", 180, 390, 140, 290, 320, 0, 1.1, 90},
    {"Sadshroom", "atk_sadshroom", 200, 390, 140, 320, 350, 270, 1.2, 120},  // one tear to shed at first
    {"小刺头", "atk_gary", 270, 340, 100, 320, 300, 90, 1, 210},
    {"笔记本", "atk_notepad", 180, 390, 180, 240, 300, 180, 1.1, 210},
    {"街机怪", "atk_arc_ade", 200, 390, 200, 320, 340, 90, 1.2, 270},
    {"吹风兵", "atk_windup_soldier", 200, 390, 170, 320, 350, 90, 1.2, 210},
    {"爆弹王", "atk_bbomb", 180, 390, 140, 320, 320, 0, 1.4, 150},
    {"丝枷特", "atk_zivad_1", 240, 390, 140, 320, 370, 90, 1.2, 270},
    {"丝枷特", "atk_zivad_2", 220, 390, 140, 320, 303, 90, 1.2, 240},
    {"丝枷特", "atk_zivad_3", 202, 390, 140, 320, 320, 90, 1.3, 180},
    {"丝枷特", "atk_zivad_4", 220, 390, 140, 320, 370, 90, 1.2, 240},
    {"库铂", "atk_varero_0", 220, 390, 140, 320, 320, 90, 0, 0},
    {"库铂", "atk_varero_1", 220, 390, 140, 320, 320, 90, 2, 150},
    {"库铂", "atk_varero_2", 220, 390, 140, 320, 320, 90, 2, 210},
    {"库铂", "atk_varero_3", 240, 390, 140, 320, 320, 90, 2, 210},
    {"库铂", "atk_varero_4", 220, 390, 140, 320, 320, 90, 2, 270},
    {"库铂", "atk_varero_5", 220, 390, 140, 320, 320, 90, 2, 210},
    {"库铂", "atk_varero_end", 240, 390, 140, 320, 320, 90, 0, 15},  // the mode left as the battle began
};

class SetUpTable : public ScriptTest, public ::testing::WithParamInterface<SetUpCase> {};

TEST_P(SetUpTable, TheScriptShapesTheBoxPlacesTheSoulAndSetsItsTurn) {
    const SetUpCase& c = GetParam();
    {
        startScript(c.key, c.script);
        EXPECT_EQ(box().x1n, c.x1n);
        EXPECT_EQ(box().y1n, c.y1n);
        EXPECT_EQ(box().htn, c.htn);
        ASSERT_NE(soul(), nullptr);
        EXPECT_EQ(soul()->x, c.soulX);
        EXPECT_EQ(soul()->y, c.soulY);
        EXPECT_EQ(soul()->nextdir, c.nextdir);
        EXPECT_DOUBLE_EQ(qm::global.soulmode, c.mode);
        EXPECT_EQ(ctl().alarm[0], c.frames);
        // Zivad's shield is drawn pointing down and swings back up.
        if (std::string(c.script).starts_with("atk_zivad")) {
            EXPECT_EQ(soul()->direction(), 270);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Scripts, SetUpTable, ::testing::ValuesIn(kCases),
                         [](const auto& p) { return std::string(p.param.script); });

}  // namespace
}  // namespace battle_test
