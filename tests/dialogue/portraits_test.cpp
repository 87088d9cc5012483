// Portraits: which one shows for the speaker, its expression, its mouth,
// the voices they give the writer, and their end with the box.
#include "core/room_table.h"
#include "dialogue/portraits.h"
#include "tests/dialogue/fixture.h"

namespace dialogue_test {

// Each test sets portraits beside a writer in a mines room, though two of them enter another room
// first. A portrait acts on its own step by what the writer has drawn, so the tests step once more
// after a reveal before they look.
class PortraitTest : public DialogueTest {
protected:
    void SetUp() override {
        DialogueTest::SetUp();
        enter(qm::room_mines2);
    }
    // Gives "" for a negative sprite_index, so a portrait without a picture can be compared like
    // any other and the sprite table is not asked for an index below 0.
    std::string picture(const rt::GameObject& o) const {
        return o.sprite_index >= 0 ? e.sprites.get(o.sprite_index).name : "";
    }
};

// Each row of turns belongs to one page. The box is opened with 60; the text then starts 30 to the
// right of that on pages 5, 6 and 0, and 30 to the left on page 1. The last page shows neither
// ghost, yet keeps voice 91 from the page before it.
TEST_F(PortraitTest, TheGhostsTakeTurnsWithTheirVoices) {
    enter(qm::room_circusstage);
    auto* ruraze = rt::instance_create<qm::obj_face_rurazetalk>(30, 20);
    auto* vudude = rt::instance_create<qm::obj_face_vududetalk>(30, 20);
    rt::instance_create<qm::obj_face_zavovotalk>(0, 0);
    open({"\\F5 a/", "\\F6 b/", "\\F1 c/", "\\F0 d/%"}, 7, 60, 0);
    struct Turn {
        bool ruraze, vudude;
        double voice, writingx;
    };
    // a line without a speaker keeps the last voice and the portrait layout
    const std::vector<Turn> turns = {{true, false, 93, 90}, {false, true, 94, 90}, {false, false, 91, 30},
                                     {false, false, 91, 90}};
    for (const Turn& t : turns) {
        step();
        cancel();
        step();  // the portraits see the speaker the drawing set
        EXPECT_EQ(ruraze->visible, t.ruraze) << writer()->stringno;
        EXPECT_EQ(vudude->visible, t.vudude) << writer()->stringno;
        EXPECT_EQ(writer()->txtsound, t.voice) << writer()->stringno;
        EXPECT_EQ(writer()->writingx, t.writingx) << writer()->stringno;
        // Turns to the next page for the next round. After the fourth page it closes the box, so
        // nothing may read writer() behind the loop.
        confirm();
    }
}

TEST_F(PortraitTest, ZavovoTransformedHasTheDeeperVoice) {
    rt::instance_create<obj_realzavovo>(0, 0);
    rt::instance_create<qm::obj_face_zavovotalk>(0, 0);
    // The page has no speaker mark, so the speaker must be set here before the first drawing.
    // Style 7 with speaker 1 gives voice 91 in the test above; the obj_realzavovo instance makes
    // it 92.
    qm::global.facechoice = 1;
    open({"abc"}, 7, 60, 0);
    step();
    EXPECT_EQ(writer()->txtsound, 92);
}

TEST_F(PortraitTest, WenkDorrickAndKestrinAtWenksHouse) {
    enter(qm::ROOM_WENKHOUSE);
    auto* wenk = rt::instance_create<qm::obj_wenkface>(30, 20);
    auto* dorrick = rt::instance_create<qm::obj_dorrface>(30, 20);
    auto* kestrin = rt::instance_create<qm::obj_face_kestrintalk>(30, 20);
    open({"\\F0 a/", "\\F1 b/", "\\F2 c/%"}, 32, 0, 0);
    // The loop counter is also the speaker number, since page n begins with "\Fn"; just one of the
    // three portraits may show on each page.
    for (int speaker = 0; speaker < 3; ++speaker) {
        step();
        cancel();
        step();
        EXPECT_EQ(wenk->visible, speaker == 0);
        EXPECT_EQ(dorrick->visible, speaker == 1);
        EXPECT_EQ(kestrin->visible, speaker == 2);
        confirm();
    }
    // The last confirm has closed the box, but no frame has run since, so the portraits can still
    // be read here.
    EXPECT_EQ(picture(*wenk), "spr_wenkface_0");
    EXPECT_EQ(picture(*dorrick), "spr_dorrface_0");
}

TEST_F(PortraitTest, ExpressionsFollowTheTextWhereTheyMay) {
    auto* kestrin = rt::instance_create<qm::obj_face_kestrintalk>(30, 20);
    auto* varero = rt::instance_create<qm::obj_face_varerotalk>(30, 20);
    auto* wenk = rt::instance_create<qm::obj_wenkface>(30, 20);
    // 3 and 4 have a picture for both Kestrin and Varero, 9 for neither. Wenk differs: an
    // expression without a picture leaves him with none at all.
    open({"\\E3 a/", "\\E9 b/", "\\E4 c/%"});
    step();
    cancel();
    step();
    EXPECT_EQ(picture(*kestrin), "spr_face_kestrin");  // her own picture while facechange is 0
    EXPECT_EQ(picture(*varero), "spr_face_varerosad");
    EXPECT_EQ(picture(*wenk), "");  // no picture of that name: nothing drawn
    // Set while the first page is still up: the expression 3 is already known, so one step is
    // enough for Kestrin to take it.
    qm::global.facechange = 1;
    step();
    EXPECT_EQ(picture(*kestrin), "spr_face_kestrinscared");
    confirm();
    step();
    cancel();
    step();  // 9 is outside both lists: the pictures stay
    EXPECT_EQ(picture(*kestrin), "spr_face_kestrinscared");
    EXPECT_EQ(picture(*varero), "spr_face_varerosad");
    confirm();
    step();
    cancel();
    step();
    EXPECT_EQ(picture(*kestrin), "spr_face_kestrinangry");
    EXPECT_EQ(picture(*varero), "spr_face_vareroangry");
}

TEST_F(PortraitTest, TheMouthMovesWhileThePageTypes) {
    auto* kestrin = rt::instance_create<qm::obj_face_kestrintalk>(30, 20);
    qm::global.facechoice = 1;
    // The page must outlast the six frames below. It has 23 characters and about seven are out by
    // then, so the mouth is still moving when it is checked.
    open({"* typing a longer page/", "next/%"});
    step(6);
    EXPECT_EQ(kestrin->image_speed, 0.25);
    EXPECT_GT(kestrin->image_index, 0);
    cancel();  // the page end is drawn: the mouth rests
    // The portrait finds the page end on its own next step; then both its speed and its frame go
    // back to 0, which closes the mouth.
    step();
    EXPECT_EQ(kestrin->image_speed, 0);
    EXPECT_EQ(kestrin->image_index, 0);
    confirm();
    step();
    EXPECT_EQ(kestrin->image_speed, 0.25);
}

TEST_F(PortraitTest, PortraitsLeaveWithTheBox) {
    rt::instance_create<qm::obj_face_scarttalk>(30, 20);
    rt::instance_create<qm::obj_face_bramkintalk>(30, 20);
    rt::instance_create<qm::obj_dorrface>(30, 20);
    rt::instance_create<qm::obj_wenkface>(30, 20);
    rt::instance_create<qm::obj_face_zavovotalk>(0, 0);
    open({"a/%"});
    step();
    // Five portraits were made but par_portrait counts four: obj_face_zavovotalk is not among them
    // and needs its own check at the end.
    EXPECT_EQ(rt::instance_number<qm::par_portrait>(), 4);
    EXPECT_TRUE(rt::instance_first<qm::obj_face_bramkintalk>()->visible);  // always shown
    cancel();
    confirm();
    EXPECT_FALSE(writer());
    // Closing the writer does not remove the portraits in the same call; they get one frame to
    // notice that it has gone.
    step();
    EXPECT_EQ(rt::instance_number<qm::par_portrait>(), 0);
    EXPECT_FALSE(rt::instance_exists<qm::obj_face_zavovotalk>());
}

}  // namespace dialogue_test
