// The scene sequencer: the wait for the fade-in and the text box, the say
// step's page list, a choice with its placeholders, the battle hand-over,
// a box removed from outside and the talk point a scene leaves behind.
#include <functional>

#include "core/globals.h"
#include "core/writer_link.h"
#include "dialogue/obj_writer.h"
#include "scenes/scene_sequencer.h"
#include "scenes/scene_texts.h"
#include "shell/fades.h"
#include "tests/overworld/fixture.h"

namespace ow_test {
namespace {

using qm::global;

// A scene whose acts the test gives.
class test_scene : public qm::SceneSequencer {
    RT_OBJECT(test_scene, qm::SceneSequencer)
public:
    static inline std::function<void(test_scene&)> acts;
    static inline bool waitFade = true;
    std::vector<int> staged;  // the pages seen while the box was open

    using SceneSequencer::handOverBattle;
    using SceneSequencer::next;
    using SceneSequencer::say;
    using SceneSequencer::setBranch;
    using SceneSequencer::setChoice;
    using SceneSequencer::setPageList;
    void talkable() { trigger = Trigger::Talk; }

protected:
    void onVisitStart() override { alarm[0] = 1; }
    void runAct(int k) override {
        if (k == 0 && acts) acts(*this);
    }
    void stage(int, int page) override { staged.push_back(page); }
    bool waitsForFadein(int) const override { return waitFade; }
};

// Act 0 says two pages; the act after the box marks the scene done (act 9).
void twoPagesThenDone(test_scene& s) {
    if (s.act == 0) {
        s.setPageList({"* 一 。/", "* 二 。/%"});
        s.say();
        s.next(1);
    } else {
        s.act = 9;
    }
}

class Sequencer : public OverworldTest {
protected:
    void SetUp() override {
        OverworldTest::SetUp();
        e.registry.add<test_scene>();
        test_scene::waitFade = true;
        test_scene::acts = nullptr;
    }
    test_scene& scene() { return *rt::instance_first<test_scene>(); }
    // Enters a room holding the scene and the player low in the view.
    void enterScene(bool settleFade = true) {
        enter(buildRoom(100, 150, {{"test_scene", 100, 40, {{"width", "20"}, {"height", "20"}}}}), "Null", 270, false);
        if (settleFade) settle();
    }
    // The page the box shows, "" without a box.
    static std::string shownPage() {
        auto* w = rt::instance_first<qm::OBJ_WRITER>();
        if (!w || size_t(w->stringno) >= w->mystring.size()) return "";
        return w->mystring[size_t(w->stringno)];
    }
    // Pages on with Confirm until the box is gone, collecting every page shown.
    std::vector<std::string> readAll(int limit = 200) {
        std::vector<std::string> seen;
        for (int i = 0; i < limit && qm::writer_exists(); ++i) {
            const std::string p = shownPage();
            if (seen.empty() || seen.back() != p) seen.push_back(p);
            i % 4 == 3 ? press(kZ) : step();
        }
        return seen;
    }
};

TEST_F(Sequencer, TheFirstActWaitsForTheFadeInWhereTheSceneAsksForIt) {
    for (bool waits : {true, false}) {
        SCOPED_TRACE(waits);
        test_scene::waitFade = waits;
        bool fadeShowing = false;
        long ranAt = -1;
        test_scene::acts = [&](test_scene&) {
            fadeShowing = rt::instance_exists<qm::obj_fadein>();
            ranAt = e.frame();
        };
        enterScene(false);
        rt::instance_create<qm::obj_fadein>(0, 0);
        const long entered = e.frame();
        step(40);
        ASSERT_GE(ranAt, 0);
        EXPECT_EQ(fadeShowing, !waits);
        if (!waits) {
            EXPECT_EQ(ranAt, entered + 1);
        }
    }
}

TEST_F(Sequencer, ASceneShowsOnlyItsOwnPagesAndStagesByPage) {
    for (int i = 0; i < 8; ++i) global.msg[i] = "* 旧 的 。/";
    test_scene::acts = twoPagesThenDone;
    enterScene();
    step(2);
    EXPECT_EQ(readAll(), (std::vector<std::string>{"* 一 。/", "* 二 。/%"}));
    step(2);
    EXPECT_EQ(scene().act, 9);  // the act after the box ran
    ASSERT_FALSE(scene().staged.empty());
    EXPECT_EQ(scene().staged.front(), 0);
    EXPECT_EQ(scene().staged.back(), 1);
}

TEST_F(Sequencer, AChoiceShowsTheBranchOfTheAnswerAndNoOlderPage) {
    test_support::TempDir dir;
    dir.write("scenes.txt", "@ test.yes\n\"* 好 。/%\"\n@ test.no\n\"* 不 好 。/%\"\n");
    const qm::TextNeed needs[] = {{"test.yes", 1}, {"test.no", 1}};
    std::string error;
    ASSERT_TRUE(qm::load_scene_texts(dir.file("scenes.txt"), needs, error)) << error;
    struct Case {
        std::vector<int> keys;
        double choice;
        const char* branch;
    };
    for (const Case& c : {Case{{}, 0, "* 好 。/%"}, Case{{kDown}, 1, "* 不 好 。/%"}}) {
        SCOPED_TRACE(c.choice);
        for (int i = 0; i < 8; ++i) global.msg[i] = "* 旧 的 。/";
        test_scene::acts = [](test_scene& s) {
            if (s.act != 0) return;
            s.setPageList({" &    好 &    不 好 \\C /", "  ", "  "});
            s.setBranch(0, "test.yes");
            s.setBranch(1, "test.no");
            s.say();
            s.setChoice(qm::Cursor::Vertical1);
            s.next(1);
        };
        enterScene();
        step(30);  // the question is typed and its cursor waits
        for (int k : c.keys) press(k);
        press(kZ);
        std::vector<std::string> seen = readAll();
        for (const std::string& p : seen) EXPECT_NE(p, "* 旧 的 。/");
        EXPECT_NE(std::find(seen.begin(), seen.end(), c.branch), seen.end());
        EXPECT_EQ(global.choice, c.choice);
    }
}

TEST_F(Sequencer, TheBattleHandOverStoresTheWayBack) {
    test_scene::acts = [](test_scene& s) { s.handOverBattle("Kestrin tutorial"); };
    enterScene();
    step(2);
    EXPECT_EQ(global.move, 0);
    EXPECT_EQ(global.battlename, "Kestrin tutorial");
    EXPECT_EQ(global.nextroom, rt::room());
    EXPECT_EQ(global.battlex, player().x);
    EXPECT_EQ(global.battley, player().y);
    EXPECT_EQ(instances_of("obj_battlewarning").size(), 1u);
}

TEST_F(Sequencer, ABoxRemovedFromOutsideCountsAsClosed) {
    test_scene::acts = twoPagesThenDone;
    enterScene();
    step(3);
    ASSERT_TRUE(qm::writer_exists());
    rt::instance_first<qm::OBJ_WRITER>()->halt = 3;
    step(3);
    EXPECT_FALSE(qm::writer_exists());
    EXPECT_EQ(scene().act, 9);
}

TEST_F(Sequencer, AfterTheSceneItsTalkPointSaysTheReminder) {
    test_scene::acts = [](test_scene& s) {
        if (s.act != 0) return;
        s.setPageList({"* 很 长 的 话 。/", "* 还 有 。/%"});
        s.say();
        s.setPageList({"* 提 醒 。/%"});
        s.talkable();
        s.act = 1;
    };
    enterScene();
    step(2);
    readAll();
    placePlayer(100, 36, 90);  // right below the talk point, facing it
    step();
    press(kZ);
    EXPECT_EQ(readAll(), (std::vector<std::string>{"* 提 醒 。/%"}));
}

}  // namespace
}  // namespace ow_test
