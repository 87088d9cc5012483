// The save point: its text, its prompt over the slot's summary, saving and
// returning, and a save that cannot be written.
#include <gtest/gtest.h>

#include "core/globals.h"
#include "core/room_table.h"
#include "core/writer_link.h"
#include "shell/gamestart.h"
#include "shell/obj_time.h"
#include "shell/save_point.h"
#include "tests/shell/fixture.h"

using namespace qm;

namespace {

// Stands where the player stands; the save point only tests the overlap.
struct obj_player : rt::GameObject {
    RT_OBJECT(obj_player, rt::GameObject)
    void onCreate() override { sprite_index = rt::sprite_find("spr_flowerbed_save"); }
};

// The point, the player and the clock are created by hand in an otherwise unpopulated room.
// `point->saving` tells the phase: 0 closed, 1 prompt open, 2 saved.
class SavePoint : public shell_test::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // The player type belongs to this test, so it is registered before an instance is created.
        // The player is put 4 pixels from the point so that the two overlap.
        e.registry.add<obj_player>();
        start(room_mines1);
        clock = rt::instance_create<obj_time>(0, 0);
        SCR_GAMESTART();
        point = rt::instance_create<obj_flowerbed_save>(100, 100);
        rt::instance_create<obj_player>(104, 104);
        step();
    }
    // Confirm on the point, then through its text to the prompt.
    void openPrompt() {
        press('Z');
        ASSERT_TRUE(writer_exists());
        // Stops as soon as the prompt opens. One more Z would already answer it and save.
        for (int i = 0; i < 200 && point->saving == 0; ++i) {
            press(rt::vk::shift);  // the page at once
            press('Z');
        }
        ASSERT_EQ(point->saving, 1);
        ASSERT_FALSE(writer_exists());
    }
    // Collects the texts in the current draw list; tests step a frame first so that it shows the
    // new state.
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const rt::DrawCommand& c : e.draw.commands)
            if (const auto* t = std::get_if<rt::DrawText>(&c.op)) out.push_back(t->text);
        return out;
    }
    // Compares whole texts: "LV 1" does not match a longer text that contains it.
    bool shows(const std::string& text) const {
        for (const std::string& t : texts())
            if (t == text) return true;
        return false;
    }
    obj_time* clock = nullptr;
    obj_flowerbed_save* point = nullptr;
};

}  // namespace

TEST_F(SavePoint, BeforeTheFirstSaveThePromptShowsAnEmptySlot) {
    openPrompt();
    EXPECT_EQ(global.move, 0);
    step();
    for (const char* t : {"空白", "LV 0", "0:00", "------------", "保存", "返回"}) EXPECT_TRUE(shows(t)) << t;
}

TEST_F(SavePoint, ReturnKeepsTheChoiceAndSavingShowsTheNewSummary) {
    openPrompt();
    press(rt::vk::right);
    press(rt::vk::right);
    // The choice is 返回, so the prompt closes, the player can move again and no file is written.
    press('Z');
    EXPECT_EQ(point->saving, 0);
    EXPECT_EQ(point->selected, 2);
    EXPECT_EQ(global.move, 1);
    EXPECT_FALSE(saves.exists("file00"));

    step();
    openPrompt();
    EXPECT_EQ(point->selected, 2) << "the next prompt starts on 返回";
    // The clock is changed while the prompt is already open; the summary has to show 4:05, the
    // time at the moment of saving.
    clock->time_minutes = 4;
    clock->time_seconds = 5;
    press(rt::vk::left);
    press('Z');
    EXPECT_EQ(point->saving, 2);
    EXPECT_TRUE(saves.exists("file00"));
    EXPECT_TRUE(saves.exists("game0.ini"));
    step();
    for (const char* t : {"柯 狄", "LV 1", "4:05", "老矿场 - 入口", "档案已保存。"}) EXPECT_TRUE(shows(t)) << t;
    // After a save the summary stays up, and one more confirm closes it and lets the player move.
    press('Z');
    EXPECT_EQ(point->saving, 0);
    EXPECT_EQ(global.move, 1);
}

TEST_F(SavePoint, ASaveThatCannotBeWrittenKeepsThePromptOpen) {
    // A folder with the temporary file's name makes the write fail.
    std::filesystem::create_directory(saves.path() / "file00.tmp");
    openPrompt();
    press('Z');
    EXPECT_EQ(point->saving, 1);
    EXPECT_EQ(point->savefailed, 1);
    step();
    EXPECT_TRUE(shows("档案无法保存。"));
    EXPECT_FALSE(shows("档案已保存。"));
    EXPECT_FALSE(saves.exists("file00"));
    EXPECT_FALSE(saves.exists("game0.ini"));

    std::filesystem::remove(saves.path() / "file00.tmp");
    // The prompt stayed open on the same choice, so one confirm repeats the save and clears the
    // failure mark.
    press('Z');  // try again
    EXPECT_EQ(point->saving, 2);
    EXPECT_EQ(point->savefailed, 0);
}

TEST_F(SavePoint, TheFirstPointAfterALoadShowsTheTimeOfTheLoad) {
    // The first point created takes over the clock's time and sets `loaded` back to 0, so the
    // second one starts from 0 instead.
    global.loaded = 1;
    clock->time_minutes = 7;
    clock->time_seconds = 3;
    auto* first = rt::instance_create<obj_flowerbed_save>(0, 0);
    EXPECT_EQ(first->lastsavedminutes, 7);
    EXPECT_EQ(first->lastsavedseconds, 3);
    EXPECT_EQ(global.loaded, 0);
    auto* second = rt::instance_create<obj_flowerbed_save>(0, 0);
    EXPECT_EQ(second->lastsavedminutes, 0);
}
