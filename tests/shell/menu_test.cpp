// The file menu: its songs by the slots' "Met" keys, what a slot shows, and
// Copy and Erase with their refusals and their files.
#include <gtest/gtest.h>

#include "core/globals.h"
#include "core/room_table.h"
#include "shell/newmenu.h"
#include "shell/saves.h"
#include "shell/slot_summary.h"
#include "tests/shell/fixture.h"

using namespace qm;
using shell_test::joined;
using shell_test::new_game_save;

namespace {

// Runs the live file menu through key and pad presses and checks its state name, cursor, message,
// songs and the files it leaves. Slot files are written with useSlot() first and the room is
// entered with open() afterwards, because the menu builds its slots from what it finds there.
// Cursor positions 0 to 2 are the slots, 3 is copy and 4 is erase. Copy and erase go through
// numbered states, one confirm at a time, and cancel leads back out. The summary tests skip the
// menu and read a slot's files directly.
class Menu : public shell_test::ShellTest {
protected:
    // The menu's room entered with the slot files already in place.
    void open() {
        start(room_intromenu);
        menu = rt::instance_first<obj_newmenu>();
        ASSERT_NE(menu, nullptr);
    }
    // The ini alone makes a slot used. Without `withSave` the slot is used but has no saved game,
    // a case that copying must handle.
    void useSlot(int slot, const std::string& ini, bool withSave = true) {
        saves.write(slot_ini_name(slot), ini);
        if (withSave) saves.write(save_file_name(slot), joined(new_game_save(room_mines1)));
    }
    void z() { press(rt::vk::enter); }
    void x() { press(rt::vk::shift); }
    // Each slot has two song instances; this is the gain of the reverb one, the one heard while a
    // slot is merely under the cursor.
    double reverbGain(int slot) const { return e.audio.gain(menu->reverbsong[size_t(slot)]); }
    // Takes the id of a playing instance, not of a sound, and gives "" when no such instance
    // exists.
    std::string soundName(int instance) const {
        for (const rt::SoundInstance& s : e.audio.instances())
            if (s.id == instance) return e.sounds.get(s.sound).name;
        return "";
    }
    // Null until open() has entered the room, so tests call open() before they use it.
    obj_newmenu* menu = nullptr;
};

}  // namespace

TEST_F(Menu, TheSongOfASlotFollowsWhoWasMet) {
    struct Case {
        std::string ini;
        int row;
    };
    // Ticker wins over 斯密祈, and 斯密祈 over 库铂. A key in a section that has no song, as in the
    // Kestrin case, leaves row 0.
    const std::vector<Case> cases = {
        {"[General]\nName=a\n", 0},
        {"[库铂]\nMet=1\n", 1},
        {"[库铂]\nMet=1\n[斯密祈]\nMet=1\n", 2},
        {"[Ticker]\nMet=1\n[库铂]\nMet=0\n", 3},
        {"[Ticker]\nMet=1\n[斯密祈]\nMet=1\n", 3},
        {"[Kestrin]\nMet=1\n", 0},
        {"[库铂]\nMet=2\n", 0},  // only the exact value 1 counts
    };
    for (const Case& c : cases) {
        saves.write("game0.ini", c.ini);
        EXPECT_EQ(read_slot_summary(0).song, c.row) << c.ini;
    }
    // Rows 1 and 3 differ as rows but share one song name.
    EXPECT_STREQ(menu_song(3), menu_song(1));
    EXPECT_STREQ(menu_song_reverb(2), "mus_filemenu_2r");
}

TEST_F(Menu, ASlotShowsItsSummaryOrTheEmptyDefaults) {
    struct Case {
        std::string ini;
        std::string name, area, time;
    };
    // An empty ini still makes a used slot. Minutes and seconds fall back separately, so a missing
    // or unreadable half shows as "--" while the other stays. A missing room gives dashes, but a
    // room without a save name, such as 5, gives "error".
    const std::vector<Case> cases = {
        {"", "【空白】", "------------", "--:--"},
        {"[General]\nName=柯 狄\nRoom=24\nMinutes=12\nSeconds=7\n", "柯 狄", "老矿场 - 办公室", "12:07"},
        {"[General]\nMinutes=12\nSeconds=0\n", "【空白】", "------------", "12:00"},
        {"[General]\nSeconds=7\nRoom=5\n", "【空白】", "error", "--:07"},
        {"[General]\nMinutes=lots\nSeconds=30\n", "【空白】", "------------", "--:30"},
    };
    for (const Case& c : cases) {
        saves.write("game2.ini", c.ini);
        const SlotSummary s = read_slot_summary(2);
        EXPECT_TRUE(s.used);
        EXPECT_EQ(s.name, c.name) << c.ini;
        EXPECT_EQ(s.area, c.area) << c.ini;
        EXPECT_EQ(s.time, c.time) << c.ini;
    }
    EXPECT_FALSE(read_slot_summary(1).used);
}

TEST_F(Menu, TheLowestUsedSlotsSongIsHeardFirstWhereverTheCursorIs) {
    // The cursor starts on slot 0, which is empty, so the song heard has to come from slot 2.
    useSlot(2, "[库铂]\nMet=1\n");
    open();
    EXPECT_EQ(soundName(menu->reverbsong[2]), "mus_filemenu_1r");
    // An empty slot holds an instance of mus_nomusic rather than none, so its gain can be handled
    // like the others.
    EXPECT_EQ(soundName(menu->currentsong[0]), "mus_nomusic");
    // Gains change over several frames; the waits are long enough for them to arrive at exactly 0
    // or 1.
    step(30);
    EXPECT_DOUBLE_EQ(reverbGain(2), 1);
    EXPECT_DOUBLE_EQ(e.audio.gain(menu->currentsong[2]), 0);
    press(rt::vk::right);  // Right and Left never change the music
    step(20);
    EXPECT_DOUBLE_EQ(reverbGain(2), 1);
    press(rt::vk::down);
    press(rt::vk::down);  // onto 复制: every slot's song goes quiet
    step(20);
    EXPECT_EQ(menu->selected, 3);
    EXPECT_DOUBLE_EQ(reverbGain(2), 0);
    // Up from copy leads to slot 2, whose song comes back.
    press(rt::vk::up);
    step(20);
    EXPECT_DOUBLE_EQ(reverbGain(2), 1);
    EXPECT_DOUBLE_EQ(reverbGain(0), 0);
}

TEST_F(Menu, TheCursorMovesAsTheTablesSay) {
    open();
    struct Step {
        int key;
        double selected;
    };
    // Each row starts where the one before ended, so the order matters. Left from slot 1 jumps to
    // erase, Up from erase goes to slot 2, Left and Right swap copy and erase, and both vertical
    // ends stop. The letters S and W do not move the cursor.
    const std::vector<Step> steps = {
        {rt::vk::right, 1}, {rt::vk::left, 4}, {rt::vk::up, 2},   {rt::vk::down, 3}, {rt::vk::down, 3},
        {rt::vk::right, 4}, {rt::vk::right, 3}, {rt::vk::left, 4}, {rt::vk::left, 3}, {rt::vk::up, 2},
        {rt::vk::up, 1},    {rt::vk::up, 0},    {rt::vk::up, 0},   {'S', 0},          {'W', 0},
    };
    for (const Step& s : steps) {
        press(s.key);
        EXPECT_EQ(menu->selected, s.selected) << "after key " << s.key;
    }
}

TEST_F(Menu, CopyAndEraseRefuseEmptySlotsAndTheSourceItself) {
    useSlot(0, "[General]\nName=柯 狄\n");
    open();
    press(rt::vk::down);
    press(rt::vk::down);
    press(rt::vk::down);
    z();  // 复制
    EXPECT_EQ(menu->state, "Copy 1");
    // The cursor is back on slot 0 when copying begins, so one Down reaches the empty slot 1.
    press(rt::vk::down);
    z();  // slot 1 is empty
    EXPECT_EQ(menu->selection_text, "该档案无法被复制。");
    EXPECT_EQ(menu->state, "Copy 1");
    EXPECT_EQ(menu->selected, 1);
    press(rt::vk::up);
    z();
    EXPECT_EQ(menu->state, "Copy 2");
    // The cursor stays on the chosen source, so a second confirm without moving names the source
    // as its own target.
    z();  // onto itself
    EXPECT_EQ(menu->selection_text, "无法复制。");
    EXPECT_EQ(menu->state, "Copy 2");
    // Cancel goes back one state at a time; leaving the copy puts the cursor on its entry again
    // and restores the first message.
    x();
    EXPECT_EQ(menu->state, "Copy 1");
    x();
    EXPECT_EQ(menu->state, "Selection");
    EXPECT_EQ(menu->selected, 3);
    EXPECT_EQ(menu->selection_text, "请选择一份档案。");

    press(rt::vk::right);  // 抹除
    z();
    EXPECT_EQ(menu->state, "Erase 1");
    press(rt::vk::down);
    z();
    EXPECT_EQ(menu->selection_text, "无法抹除。");
    EXPECT_EQ(menu->state, "Erase 1");
}

TEST_F(Menu, CopyMakesTheTargetExactlyTheSource) {
    useSlot(0, "[General]\nName=first\n");
    useSlot(1, "[General]\nName=second\n");
    saves.write(save_file_name(0), "not touched by a copy onto slot 0\n");
    useSlot(2, "[Kestrin]\nMet=1\n", false);  // used, never saved
    open();
    for (int k : {rt::vk::down, rt::vk::down, rt::vk::down}) press(k);
    z();                   // 复制
    press(rt::vk::down);
    press(rt::vk::down);
    z();                   // source: slot 2, which has no save file
    // The cursor is still on the source, slot 2, so one Up reaches slot 1.
    press(rt::vk::up);
    z();                   // target: slot 1, used: the overwrite question first
    EXPECT_EQ(menu->state, "Copy 3");
    EXPECT_EQ(menu->selection_text, "档案将会被覆盖。");
    EXPECT_TRUE(saves.exists(save_file_name(1)));
    z();                   // 是
    EXPECT_EQ(menu->selection_text, "复制完成。");
    EXPECT_EQ(menu->state, "Selection");
    EXPECT_EQ(menu->selected, 3);
    // The source has no save file, so the target's must go as well. If it stayed, the copied ini
    // would sit beside the saved game of another slot.
    EXPECT_EQ(saves.read(slot_ini_name(1)), "[Kestrin]\nMet=1\n");
    EXPECT_FALSE(saves.exists(save_file_name(1))) << "the old save of the target must not survive";
    EXPECT_EQ(menu->summary(1).name, "【空白】") << "shown at once";
}

TEST_F(Menu, EraseTakesThreePressesAndRemovesBothFiles) {
    useSlot(1, "[General]\nName=gone\n[库铂]\nMet=1\n");
    open();
    // Left from slot 0 goes straight to erase.
    press(rt::vk::left);  // 抹除
    z();
    press(rt::vk::down);
    // The pad's confirm acts once a press, as the keys do.
    padPress(rt::PadButton::A);
    EXPECT_EQ(menu->state, "Erase 2");
    padPress(rt::PadButton::A);
    EXPECT_EQ(menu->state, "Erase 3");
    EXPECT_TRUE(saves.exists(slot_ini_name(1)));
    padPress(rt::PadButton::A);
    EXPECT_EQ(menu->state, "Selection");
    EXPECT_EQ(menu->selected, 4);
    EXPECT_FALSE(saves.exists(slot_ini_name(1)));
    EXPECT_FALSE(saves.exists(save_file_name(1))) << "nothing of the erased game can come back";
    EXPECT_FALSE(menu->summary(1).used);
    // The slot's song is replaced at once, without entering the room again.
    EXPECT_EQ(soundName(menu->reverbsong[1]), "mus_nomusic");
}

TEST_F(Menu, OnePressActsInOneStateOnly) {
    useSlot(0, "[General]\nName=a\n");
    useSlot(1, "[General]\nName=b\n");
    open();
    for (int k : {rt::vk::down, rt::vk::down, rt::vk::down}) press(k);
    // The same path is walked with the keys and then with the pad. A confirm that acted in two
    // states would skip one of the names checked.
    for (bool pad : {false, true}) {
        auto confirm = [&] {
            if (pad)
                padPress(rt::PadButton::A);
            else
                z();
        };
        ASSERT_EQ(menu->selected, 3);
        confirm();  // 复制
        EXPECT_EQ(menu->state, "Copy 1") << "pad " << pad;
        confirm();  // slot 0 as the source
        EXPECT_EQ(menu->state, "Copy 2") << "pad " << pad;
        press(rt::vk::down);
        confirm();  // onto the used slot 1: asked first, not copied
        EXPECT_EQ(menu->state, "Copy 3") << "pad " << pad;
        EXPECT_EQ(saves.read(slot_ini_name(1)), "[General]\nName=b\n");
        // Two cancels lead back to the copy entry with no file changed; the second round starts
        // from there.
        x();
        x();
    }
}

TEST_F(Menu, AnUnreadableSaveIsReportedAndLeftAlone) {
    useSlot(0, "[General]\nName=柯 狄\nRoom=6\n", false);
    // Two lines instead of 656, so the load refuses the file.
    saves.write(save_file_name(0), "12\nnot a save\n");
    open();
    global.gold = 5;
    // The first press opens the slot, the second picks its first entry.
    z();
    z();  // 继续
    EXPECT_EQ(menu->selection_text, "该档案无法被读取。");
    EXPECT_EQ(menu->state, "Selection");
    EXPECT_EQ(menu->selected, 0);
    EXPECT_EQ(global.gold, 5);
    step(3);
    EXPECT_EQ(e.room(), room_intromenu);
    EXPECT_EQ(saves.read(save_file_name(0)), "12\nnot a save\n");
}

TEST_F(Menu, StartOnAnEmptySlotGoesToTheFirstRoomWithThatSlot) {
    open();
    global.gold = 0;
    press(rt::vk::down);
    press(rt::vk::down);
    z();
    EXPECT_EQ(menu->state, "Slot");
    z();
    step();
    EXPECT_EQ(e.room(), room_area1);
    EXPECT_EQ(global.filechoice, 2);
    // Starting a game writes no ini; the slot stays empty until something is saved in it.
    EXPECT_FALSE(saves.exists("game2.ini"));
}
