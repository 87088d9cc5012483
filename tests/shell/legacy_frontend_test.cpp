// The older front end: the silent file menu and the old save's load screen.
#include <gtest/gtest.h>

#include "core/globals.h"
#include "core/room_table.h"
#include "rooms/test_rooms.h"
#include "shell/faders.h"
#include "shell/legacy_frontend.h"
#include "shell/legacy_intro.h"
#include "shell/legacy_intromenu.h"
#include "shell/legacy_screens.h"
#include "shell/saves.h"
#include "tests/shell/fixture.h"

using namespace qm;
using shell_test::joined;
using shell_test::new_game_save;

namespace {

// Drives the older menu, load screen and intro objects directly: a test writes save files, enters
// an empty test room, creates the object there and feeds it key presses. Results are then read
// from the object's own state, the engine's sound instances and draw commands, the current room
// and the files left in the save folder. Files must be in place before the object they are meant
// for is created, except where a test checks that a later change is noticed.
class Frontend : public shell_test::ShellTest {
protected:
    // Matches by sound name over the current instances. A song at gain 0 still counts, so a test
    // for silence has to look at the gain as well.
    bool playing(const std::string& name) const {
        for (const rt::SoundInstance& s : e.audio.instances())
            if (e.sounds.get(s.sound).name == name) return true;
        return false;
    }
};

}  // namespace

TEST_F(Frontend, TheOlderFileMenuPlaysNoSongButWorksLikeTheLiveOne) {
    // With this key the live menu would pick song row 1, so the silence checked below does not
    // come from a slot without a song.
    saves.write(slot_ini_name(0), "[General]\nName=a\n[库铂]\nMet=1\n");
    saves.write(save_file_name(0), joined(new_game_save(room_mines1)));
    start(room_test_newmenuba);
    auto* menu = rt::instance_create<obj_newmenuba>(0, 0);
    ASSERT_NE(menu, nullptr);
    step(3);
    press(rt::vk::down);
    press(rt::vk::up);
    press(rt::vk::enter);  // the slot opens
    step(2);
    EXPECT_EQ(menu->state, "Slot");
    EXPECT_EQ(menu->currentsong[0], -1);
    EXPECT_EQ(menu->reverbsong[0], -1);
    for (const rt::SoundInstance& s : e.audio.instances())
        EXPECT_EQ(e.sounds.get(s.sound).name.rfind("mus_", 0), std::string::npos) << e.sounds.get(s.sound).name;
}

TEST_F(Frontend, TheLoadScreenResetsTheOldSaveOrLoadsIt) {
    // "file01" belongs to a numbered slot and is the control: the reset must leave it behind.
    for (const char* f : {"quillmoor green.ini", "file09", "file01"}) saves.write(f, "x");
    saves.write(save_file_name(0), joined(new_game_save(room_mines1)));
    start(room_test_loadmenu);
    rt::instance_create<obj_loadmenu>(0, 0);
    EXPECT_TRUE(playing("mus_menu1"));
    press(rt::vk::right);
    press(rt::vk::enter);
    EXPECT_FALSE(playing("mus_menu1"));
    for (const char* f : {"quillmoor green.ini", "file09", "file00"}) EXPECT_FALSE(saves.exists(f)) << f;
    EXPECT_TRUE(saves.exists("file01"));
    EXPECT_TRUE(rt::instance_exists<obj_whitefader>());

    // The reset above deleted "file00", so the load half needs a new one. Enter without Right then
    // takes the loading choice.
    saves.write(save_file_name(0), joined(new_game_save(room_mines1)));
    global.filechoice = 0;
    start(room_test_loadmenu);
    rt::instance_create<obj_loadmenu>(0, 0);
    press(rt::vk::enter);
    step(2);
    EXPECT_EQ(e.room(), room_mines1);
}

TEST_F(Frontend, TheOlderScreenShowsTheSummaryOrStartsANewGameAfterTheCymbal) {
    saves.write("quillmoor green.ini", "[General]\nName=Vell\nLove=4\n\x01\x02garbled line\n");
    saves.write(slot_ini_name(1), "[General]\nName=a\n[库铂]\nMet=1\n");
    start(room_test_intromenu);
    auto* menu = rt::instance_create<obj_intromenu>(0, 0);
    EXPECT_EQ(menu->name, "Vell");
    EXPECT_EQ(menu->minutes, "ERROR");
    EXPECT_TRUE(playing("mus_filemenu_1"));
    // playing() is true for a muted song too, so the gain shows that this one starts silent.
    for (const rt::SoundInstance& s : e.audio.instances()) {
        if (e.sounds.get(s.sound).name == "mus_filemenu_1") {
            EXPECT_EQ(e.audio.gain(s.id), 0);
        }
    }
    press(rt::vk::right);
    press(rt::vk::enter);  // "Reset": a new game, the old save kept
    EXPECT_EQ(menu->naming, 4);
    EXPECT_TRUE(playing("mus_cymbal"));
    EXPECT_TRUE(saves.exists("quillmoor green.ini"));
    step(181);
    EXPECT_EQ(e.room(), room_area1);
}

TEST_F(Frontend, TheFirstMenuOffersARestartAndShakesTheInstructionsWhileItWaits) {
    start(room_test_intromenu);
    auto* menu = rt::instance_create<obj_intromenu>(0, 0);
    // Gives the x of the first matching text, or -1 when it is not drawn; -1 fails both the check
    // for 85 and the check for at most 2 pixels of shake.
    auto lineX = [&] {
        for (const rt::DrawCommand& c : e.draw.commands)
            if (auto* t = std::get_if<rt::DrawText>(&c.op); t && t->text == "[Z] - Confirm") return t->x;
        return -1.0;
    };
    e.draw.commands.clear();
    scr_1menu(*menu);
    EXPECT_EQ(lineX(), 85);
    menu->naming = 4;
    bool moved = false;
    // A single draw may land on the resting x, so up to 20 are tried. The list is cleared before
    // each, or lineX would keep finding the oldest text.
    for (int i = 0; i < 20 && !moved; ++i) {
        e.draw.commands.clear();
        scr_1menu(*menu);
        moved = lineX() != 85;
        EXPECT_LE(std::abs(lineX() - 85), 2);
    }
    EXPECT_TRUE(moved);
    // Written after the menu was created: the restart line has to follow the file as it is when
    // the menu draws.
    saves.write("quillmoor green.ini", "[General]\nName=Vell\n");
    e.draw.commands.clear();
    scr_1menu(*menu);
    bool restart = false;
    for (const rt::DrawCommand& c : e.draw.commands)
        if (auto* t = std::get_if<rt::DrawText>(&c.op); t && t->text == "重新开始") restart = true;
    EXPECT_TRUE(restart);
}

TEST_F(Frontend, TheOlderIntroBringsInAPictureAPageAndLeavesOnTheLast) {
    start(room_test_introimage);
    auto* intro = rt::instance_create<obj_introimage>(0, 0);
    EXPECT_TRUE(playing("mus_story"));
    EXPECT_TRUE(rt::instance_exists<obj_introtangle>());
    for (int page = 1; page < 10; ++page) {
        for (int i = 0; i < 200 && intro->page < page; ++i) {
            step();
            // The page is checked again after the step, so Enter is not pressed on a page that has
            // just been reached.
            if (page > intro->page) press(rt::vk::enter);
        }
        EXPECT_EQ(intro->page, page);
    }
    EXPECT_TRUE(rt::instance_exists<obj_introlast>());
    EXPECT_EQ(intro->picture, 8);  // the band of every cue but the last
    for (int i = 0; i < 100 && intro->leaving == 0; ++i) press(rt::vk::enter);
    EXPECT_GT(intro->leaving, 0);
    EXPECT_TRUE(rt::instance_exists<obj_unfader>());
    step(32);
    EXPECT_FALSE(playing("mus_story"));
}
