// Several writers in battle: "[O]" waits for the previous speaker, and the
// writers resting at their page ends turn together.
#include "core/room_table.h"
#include "tests/dialogue/fixture.h"

namespace dialogue_test {

class BattleOrderTest : public DialogueTest {
protected:
    void SetUp() override {
        DialogueTest::SetUp();
        enter(qm::room_battle);
    }
    qm::OBJ_WRITER* speaker(const std::string& page, double index) {
        for (int i = 0; i < 3; ++i) qm::global.msg[i] = i == 0 ? page : "next/";
        qm::global.msg[3] = "%%%";
        qm::global.msc = 0;
        qm::global.typer = 2;
        auto* w = rt::instance_create<qm::OBJ_WRITER>(100, 50 * index);
        w->index = index;
        return w;
    }
};

TEST_F(BattleOrderTest, TheSecondSpeakerWaitsForTheFirstsConfirm) {
    qm::OBJ_WRITER* a = speaker("ab/", 1);
    qm::OBJ_WRITER* b = speaker("[O]cd/", 2);
    const int aid = a->id, bid = b->id;
    step(2);  // the typing of a two-frame style: the first tick
    EXPECT_EQ(b->ordered, 1);
    EXPECT_EQ(b->stringpos, 3);
    cancel();  // does not reveal a waiting speaker
    EXPECT_EQ(b->stringpos, 3);
    EXPECT_EQ(a->halt, 1);
    for (const Drawn& d : drawn()) EXPECT_NE(d.text, "]");  // nothing of B shows

    confirm();  // releases B; A does not turn while B still has to speak
    EXPECT_EQ(b->ordered, 0);
    EXPECT_EQ(a->stringno, 0);
    step(4);
    EXPECT_EQ(b->stringpos, 5);
    EXPECT_EQ(drawnText().find("cd"), 2u);  // A's "ab", then B's "cd"

    step(2);  // B reaches its page end
    ASSERT_EQ(b->halt, 1);
    confirm();  // both rest at their page ends: both turn
    EXPECT_EQ(static_cast<qm::OBJ_WRITER*>(e.find(aid))->stringno, 1);
    EXPECT_EQ(static_cast<qm::OBJ_WRITER*>(e.find(bid))->stringno, 1);
}

TEST_F(BattleOrderTest, ASpeakerWithNobodyBeforeItDoesNotWait) {
    qm::OBJ_WRITER* b = speaker("[O]cd/", 2);
    step(2);  // the first tick passes over "[O]" and types on
    EXPECT_EQ(b->ordered, 0);
    EXPECT_EQ(b->stringpos, 4);
    EXPECT_EQ(drawnText(), "c");
}

}  // namespace dialogue_test
