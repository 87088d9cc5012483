// Saving and loading a slot: the 656-line save file, the slot ini, the copy
// "file09", and what a load does with a missing or broken save file.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <sstream>

#include "core/globals.h"
#include "core/room_table.h"
#include "runtime/files.h"
#include "shell/gamestart.h"
#include "shell/obj_time.h"
#include "shell/saves.h"
#include "shell/slot_summary.h"
#include "tests/shell/fixture.h"

using namespace qm;
using shell_test::joined;
using shell_test::new_game_save;

namespace {

// Saves and loads through the game's own scripts and compares the files line by line with the
// global state. A save writes the slot's numbered file and its ini as a pair; a load checks the
// save file before it changes anything, then queues the room change and writes "file09". The
// failure tests put folders, pipes or broken text where those files belong and check that the
// earlier pair survives. The last save test kills a forked child at successive steps and runs the
// recovery in the parent.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

class Saves : public shell_test::ShellTest {
protected:
    // The clock has to exist because the play time is saved from it and loaded into it.
    // SCR_GAMESTART then gives the globals the values of a new game.
    void SetUp() override {
        ShellTest::SetUp();
        start(room_mines1);
        clock = rt::instance_create<obj_time>(0, 0);
        SCR_GAMESTART();
    }
    // room_goto only queues the change; the step carries it out.
    void enterRoom(int room) {
        rt::room_goto(room);
        step();
    }
    obj_time* clock = nullptr;
};

}  // namespace

TEST_F(Saves, ASaveHolds656LinesAndTheSlotIniItsSummary) {
    // The values are spread over the different parts of the file, so that a shifted or swapped
    // line shows up below.
    global.weapon = 3;
    global.gold = 123;
    global.item[0] = 5;
    global.item[1] = 8;
    global.phone[0] = 2;
    global.boxcount[2] = 3;
    global.flag[7] = 3;
    global.areapop[98] = 7;
    global.sp = 1.5;  // on a spider web
    global.xp = 12;
    global.lv = 2;
    global.kills = 4;
    global.hp = 3;
    clock->time_minutes = 12;
    clock->time_seconds = 7;
    clock->time_frames = 15;

    ASSERT_TRUE(scr_save());
    const std::vector<std::string> l = lines(saves.read("file00"));
    ASSERT_EQ(l.size(), 656u);
    const std::vector<std::pair<int, std::string>> expect = {
        {2, "柯 狄"}, {3, "2"},   {10, "1.5"}, {11, "12"}, {12, "123"}, {13, "4"},   {15, "5"},  {16, "2"},
        {17, "8"},    {33, "3"},  {37, "3"},   {38, "4"},  {46, "3"},   {539, "3"},  {541, "1"}, {552, "1"},
        {554, "0"},   {556, "6"}, {557, "15"}, {656, "7"},
    };
    for (const auto& [line, value] : expect) EXPECT_EQ(l[size_t(line - 1)], value) << "line " << line;

    rt::IniFile ini = rt::IniFile::open(e.files, "game0.ini");
    EXPECT_EQ(ini.readString("General", "Name", ""), "柯 狄");
    EXPECT_EQ(ini.readReal("General", "Love", 0), 2);
    EXPECT_EQ(ini.readReal("General", "Seconds", 0), 7);
    EXPECT_EQ(ini.readReal("General", "Minutes", 0), 12);
    EXPECT_EQ(ini.readReal("General", "Kills", 0), 4);
    EXPECT_EQ(ini.readReal("General", "Room", 0), 6);
    // HP was set to 3 above: saving also heals the player.
    EXPECT_EQ(global.hp, global.maxhp);
    EXPECT_EQ(global.currentroom, 6);
    EXPECT_EQ(global.lastsavedlv, 2);
}

TEST_F(Saves, ALoadBringsBackTheStoredStateAndNothingElse) {
    global.gold = 123;
    global.item[0] = 5;
    global.weapon = 3;
    global.sp = 2.5;
    global.flag[300] = 1;
    global.areapop[0] = 4;
    clock->time_minutes = 3;
    clock->time_seconds = 9;
    clock->time_frames = 21;
    ASSERT_TRUE(scr_save());

    // The load runs in another room than the save, so the saved room and the room of the load can
    // be told apart below.
    enterRoom(room_intromenu);
    global.gold = 0;
    // These four are not among the values a load brings back; they must return to their new game
    // values instead of leaking in from the game before.
    global.ch_item[0] = 1;
    global.boss_defeat[0] = 1;
    global.transformedzavovo = 1;
    global.nextpos = "B";
    global.hp = 1;
    clock->time_minutes = clock->time_seconds = clock->time_frames = 0;

    ASSERT_EQ(scr_load(), LoadResult::Loaded);
    EXPECT_EQ(global.gold, 123);
    EXPECT_EQ(global.item[0], 5);
    EXPECT_EQ(global.weapon, 3);
    EXPECT_EQ(global.sp, 2.5);
    EXPECT_EQ(global.flag[300], 1);
    EXPECT_EQ(global.flag[500], 3);
    EXPECT_EQ(global.areapop[0], 4);
    EXPECT_EQ(global.ch_item[0], 0);
    EXPECT_EQ(global.boss_defeat[0], 0);
    EXPECT_EQ(global.transformedzavovo, 0);
    EXPECT_EQ(global.nextpos, "Null");
    EXPECT_EQ(global.hp, global.maxhp);
    EXPECT_EQ(global.loaded, 1);
    EXPECT_EQ(global.currentroom, 6);
    EXPECT_EQ(global.nextroom, room_intromenu) << "the room the load ran in";
    EXPECT_EQ(clock->time_minutes, 3);
    EXPECT_EQ(clock->time_seconds, 9);
    EXPECT_EQ(clock->time_frames, 21);
    // The load has only queued the room change at this point; the saved room is entered on a later
    // step.
    EXPECT_EQ(e.pendingRoom(), room_mines1);

    const std::vector<std::string> copy = lines(saves.read("file09"));
    ASSERT_EQ(copy.size(), 656u);
    EXPECT_EQ(copy[11], "123");
    EXPECT_EQ(copy[555], "3") << "the copy names the room of the load";
    EXPECT_FALSE(saves.exists("game9.ini"));
}

TEST_F(Saves, FractionsComeBackExactly) {
    // Values such as 1/3 have no exact short decimal form, so the file must carry enough digits to
    // give back the same double. The comparison is exact on purpose.
    for (double v : {0.1, 1.0 / 3, 1.3, -2.75, 1e-7, 123456.789}) {
        global.areapop[5] = v;
        ASSERT_TRUE(scr_save());
        // Cleared so that the value can only come from the file.
        global.areapop[5] = 0;
        ASSERT_EQ(scr_load(), LoadResult::Loaded);
        EXPECT_EQ(global.areapop[5], v);
        step();
    }
}

TEST_F(Saves, ASlotWithoutASaveFileBeginsANewGameInThatSlot) {
    // The slot has an ini but no save file, which means a new game and not an error. The ini's
    // facts must outlive it.
    saves.write("game1.ini", "[Kestrin]\nMet=1\n");
    global.filechoice = 1;
    global.gold = 55;
    EXPECT_EQ(scr_load(), LoadResult::NewGame);
    EXPECT_EQ(e.pendingRoom(), room_area1);
    EXPECT_EQ(global.filechoice, 1);
    // The globals are reset, but the chosen slot is kept, so a later save goes to slot 1.
    EXPECT_EQ(global.gold, 0);
    EXPECT_EQ(global.loaded, 0);
    EXPECT_EQ(saves.read("game1.ini"), "[Kestrin]\nMet=1\n");
    EXPECT_FALSE(saves.exists("file09"));
}

TEST_F(Saves, ABrokenSaveFileChangesNothing) {
    // Changes one line, counted from 1, of an otherwise good save, so a refusal can only come from
    // that value.
    auto with = [](int line, const std::string& value) {
        auto l = new_game_save(room_mines4);
        l[size_t(line - 1)] = value;
        return joined(l);
    };
    // One line less and one line more than 656; the count must match exactly.
    auto cut = new_game_save(room_mines4);
    cut.pop_back();
    auto longer = new_game_save(room_mines4);
    longer.push_back("5");
    // The cases cover the line count, text that is not a finite number, values outside a table or
    // range, fractions where whole numbers belong, rooms that cannot be saved in, and names. For
    // example 14 is refused as an item while 13 is a real one, and "5xp" is refused although it
    // begins with a number. The last case gives its length because its first byte is a zero, which
    // would otherwise end the string at once.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"empty", ""},
        {"short", joined(cut)},
        {"a line too many", joined(longer)},
        {"gold not a number", with(12, "lots")},
        {"level not finite", with(3, "nan")},
        {"a number with trailing text", with(11, "5xp")},
        {"an item outside the table", with(15, "14")},
        {"a half item", with(17, "2.5")},
        {"a weapon outside the table", with(37, "99")},
        {"six med kits", with(33, "6")},
        {"level 0", with(3, "0")},
        {"no maximum HP", with(4, "0")},
        {"killing route 2", with(14, "2")},
        {"a room without saves", with(556, "5")},
        {"the start-up room", with(556, "0")},
        {"a room that is no number", with(556, "mines")},
        {"frames out of range", with(557, "75")},
        {"a name that is not text", with(2, "\xff\xfe")},
        {"a name longer than any the game gives", with(2, "柯柯柯柯柯柯柯柯柯柯柯柯柯")},
        {"gold beyond any play", with(12, "1e308")},
        {"negative gold", with(12, "-1")},
        {"kills beyond any play", with(13, "1e12")},
        {"a fraction of a kill", with(13, "0.5")},
        {"attack beyond any play", with(6, "1e9")},
        {"weapon strength beyond any play", with(7, "99999")},
        {"defence below 0", with(8, "-3")},
        {"armour defence beyond any play", with(9, "1e300")},
        {"a flag beyond any play", with(39, "1e308")},
        {"a flag far below", with(550, "-1e20")},
        {"a phone contact beyond any play", with(16, "1e10")},
        {"a negative plot", with(551, "-5")},
        {"a menu switch that is no switch", with(552, "7")},
        {"an area state beyond any play", with(600, "1e300")},
        {"binary", std::string("\x00\x01\x02\n\x7f", 5)},
    };
    // The ini is good throughout, so the refusals come from the save file alone.
    saves.write("game0.ini", "[General]\nName=柯 狄\nSeconds=5\nMinutes=2\n");
    for (const auto& [what, content] : cases) {
        saves.write("file00", content);
        // Each round starts from a new game and then sets a few marks of its own, so that a load
        // that resets the state before it refuses would be noticed.
        SCR_GAMESTART();
        global.gold = 77;
        global.flag[9] = 1;
        global.filechoice = 0;
        clock->time_seconds = 40;
        // Comparing the whole state as JSON also catches a change in a value that no case names.
        const nlohmann::json before = globals_to_json(global);
        EXPECT_EQ(scr_load(), LoadResult::Unreadable) << what;
        EXPECT_EQ(globals_to_json(global), before) << what;
        EXPECT_EQ(clock->time_seconds, 40) << what;
        EXPECT_EQ(saves.read("file00"), content) << what << ": the file stays as it was";
        EXPECT_FALSE(saves.exists("file09")) << what;
        EXPECT_EQ(take_load_notice(), kUnreadableNotice) << what << ": the file menu will say so";
        EXPECT_EQ(e.pendingRoom(), room_intromenu) << what;
    }
}

TEST_F(Saves, LineEndsAndATrailingBlankLineStillLoad) {
    std::string crlf;
    for (const std::string& l : new_game_save(room_forest10)) crlf += l + "\r\n";
    saves.write("file00", crlf + "\r\n");
    EXPECT_EQ(scr_load(), LoadResult::Loaded);
    EXPECT_EQ(global.currentroom, room_forest10);
}

TEST_F(Saves, AFailedWriteKeepsTheOldSaveWhole) {
    global.gold = 10;
    ASSERT_TRUE(scr_save());
    const std::string oldSave = saves.read("file00"), oldIni = saves.read("game0.ini");
    const double oldLv = global.lastsavedlv;

    // A folder where the temporary file would go makes the write fail.
    std::filesystem::create_directory(saves.path() / "file00.tmp");
    // The level changes too, so `lastsavedlv` would give away a failed save that was recorded as a
    // good one.
    global.gold = 999;
    global.lv = 5;
    EXPECT_FALSE(scr_save());
    EXPECT_EQ(saves.read("file00"), oldSave);
    EXPECT_EQ(saves.read("game0.ini"), oldIni);
    EXPECT_EQ(global.lastsavedlv, oldLv);
    std::filesystem::remove(saves.path() / "file00.tmp");

    // Now the save file can be written but the ini cannot. The pair must stay together, so the new
    // save file has to be undone.
    std::filesystem::create_directory(saves.path() / "game0.ini.tmp");
    EXPECT_FALSE(scr_save());
    EXPECT_EQ(saves.read("file00"), oldSave) << "the save file goes back to the old save";
    EXPECT_EQ(saves.read("game0.ini"), oldIni);

    // Slot 2 has no earlier save, so undoing here means that no save file remains.
    global.filechoice = 2;
    std::filesystem::create_directory(saves.path() / "game2.ini.tmp");
    EXPECT_FALSE(scr_save());
    EXPECT_FALSE(saves.exists("file02")) << "a slot that had no save has none after the failure";
}

TEST_F(Saves, ASaveKeepsEveryFactOfAnIniWithALineThatIsNotText) {
    // The name is not valid UTF-8. The save replaces the name and carries over what it does not
    // set itself: the other sections and the Deaths count.
    saves.write("game0.ini", "[General]\nName=\xff\xfe\nMinutes=3\nDeaths=2\n[库铂]\nMet=1\n[斯密祈]\nDeaths=4\n");
    ASSERT_TRUE(scr_save());
    rt::IniFile ini = rt::IniFile::open(e.files, "game0.ini");
    EXPECT_EQ(ini.readReal("库铂", "Met", 0), 1);
    EXPECT_EQ(ini.readReal("斯密祈", "Deaths", 0), 4);
    EXPECT_EQ(ini.readReal("General", "Deaths", 0), 2);
    EXPECT_EQ(ini.readString("General", "Name", ""), "柯 狄");
}

TEST_F(Saves, AnIniThatCannotBeReadStopsTheSaveAndStaysAsItWas) {
    global.gold = 10;
    ASSERT_TRUE(scr_save());
    const std::string oldSave = saves.read("file00");
    // The name has to be free before a folder can take it. An ini that exists but cannot be read
    // may hold facts the save would lose, so the save refuses instead of beginning an empty one.
    std::filesystem::remove(saves.path() / "game0.ini");
    std::filesystem::create_directory(saves.path() / "game0.ini");
    global.gold = 20;
    EXPECT_FALSE(scr_save()) << "the save says it could not save";
    EXPECT_EQ(saves.read("file00"), oldSave);
    EXPECT_TRUE(std::filesystem::is_directory(saves.path() / "game0.ini"));

    std::filesystem::remove(saves.path() / "game0.ini");
    // Opening a pipe for reading normally waits for a writer, so this also checks that the save
    // comes back at all.
    ASSERT_EQ(::mkfifo(saves.file("game0.ini").c_str(), 0644), 0);
    EXPECT_FALSE(scr_save());
    EXPECT_EQ(saves.read("file00"), oldSave);
    EXPECT_TRUE(std::filesystem::is_fifo(saves.path() / "game0.ini"));
}

// The save file alone is enough to continue: the slot shows as used, so a
// new game never goes over it.
TEST_F(Saves, AGoodSaveFileWithoutAReadableIniShowsAsUsedAndContinues) {
    const std::vector<std::pair<std::string, std::function<void()>>> cases = {
        {"no ini", [] {}},
        {"a folder for the ini", [this] { std::filesystem::create_directory(saves.path() / "game1.ini"); }},
    };
    for (const auto& [what, prepare] : cases) {
        // Clears what the round before left, whether nothing or an empty folder, so the cases do
        // not depend on their order.
        std::filesystem::remove(saves.path() / "game1.ini");
        prepare();
        const std::string save = joined(new_game_save(room_mines4));
        saves.write("file01", save);
        // Without a readable ini the name and the room come from the save file itself.
        const SlotSummary s = read_slot_summary(1);
        EXPECT_TRUE(s.used) << what;
        EXPECT_EQ(s.name, "柯 狄") << what;
        EXPECT_EQ(s.area, "老矿场 - 文章") << what;
        global.filechoice = 1;
        EXPECT_EQ(scr_load(), LoadResult::Loaded) << what;
        EXPECT_EQ(e.pendingRoom(), room_mines4) << what;
        EXPECT_EQ(saves.read("file01"), save) << what;
        // Carries out the room change the load queued, so that it does not reach into the next
        // round.
        step();
    }
    saves.write("file02", "broken");
    EXPECT_FALSE(read_slot_summary(2).used) << "a broken save file alone is an empty slot";
}

// The game is killed before each step of a save that changes the folder; at
// the next start the slot is the old save or the new one, never a mix.
TEST_F(Saves, ASaveKilledAtAnyMomentLeavesTheSlotWholeOldOrNew) {
    // Two real saves give the exact bytes of the old and the new pair. The globals then stay at
    // the new values, so the child's save below produces the new pair again.
    global.gold = 10;
    clock->time_minutes = 1;
    ASSERT_TRUE(scr_save());
    const std::string oldSave = saves.read("file00"), oldIni = saves.read("game0.ini");
    global.gold = 20;
    clock->time_minutes = 2;
    ASSERT_TRUE(scr_save());
    const std::string newSave = saves.read("file00"), newIni = saves.read("game0.ini");
    // If old and new were equal, the check for a mix could not tell them apart.
    ASSERT_NE(oldSave, newSave);
    ASSERT_NE(oldIni, newIni);

    int killedOld = 0, killedNew = 0;
    // Kills before step 1, then before step 2 and so on, until a save finishes with no kill. The
    // number of steps is therefore not fixed here; 200 only guards against an endless loop.
    for (int killAt = 1;; ++killAt) {
        ASSERT_LT(killAt, 200) << "a save never takes this many steps";
        // The round before may have ended with the new pair, so the old one is put back.
        saves.write("file00", oldSave);
        saves.write("game0.ini", oldIni);
        // The child has its own copy of the memory, so its save and its hook leave the parent's
        // state alone; only the files are shared.
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            int steps = 0;
            // The hook runs before a step is done, so killAt = 1 stops with the folder untouched.
            // _exit skips destructors and the test's teardown, which leaves the files as a sudden
            // end would. Exit code 0 means killed, 3 a finished save and 4 a save that reported
            // failure.
            rt::Files::stepHook = [&steps, killAt] {
                if (++steps == killAt) ::_exit(0);
            };
            ::_exit(scr_save() ? 3 : 4);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        if (WEXITSTATUS(status) == 3) break;  // the save ran to its end before the kill
        ASSERT_EQ(WEXITSTATUS(status), 0);

        // Stands for the next start of the game: leftovers are finished or undone before the slot
        // is read.
        recover_slot_files();
        const std::string save = saves.read("file00"), ini = saves.read("game0.ini");
        // Both files must come from the same save. An old save file beside a new ini counts as
        // neither.
        const bool old = save == oldSave && ini == oldIni, fresh = save == newSave && ini == newIni;
        EXPECT_TRUE(old || fresh) << "killed before step " << killAt;
        killedOld += old;
        killedNew += fresh;
        // The recovery also has to remove temporary files and the journal, or they could act on a
        // later start.
        for (const auto& entry : std::filesystem::directory_iterator(saves.path())) {
            const std::string name = entry.path().filename().string();
            EXPECT_TRUE(name == "file00" || name == "game0.ini") << name << " left after step " << killAt;
        }
    }
    // Both outcomes must occur, or the kills would have covered one side of the save alone.
    EXPECT_GT(killedOld, 0);
    EXPECT_GT(killedNew, 0) << "some kills come after the pair's journal, and the recovery finishes them";
}

TEST(RoomNames, SaveAreas) {
    // Room 0 gives the dashes of an empty slot. Rooms without a save name, fractions, negative
    // numbers and 1e30 give "error"; 1e30 does not fit an int, so the range has to be checked
    // before any conversion.
    const std::vector<std::pair<double, std::string>> cases = {
        {0, "------------"},         {3, "Menu - Slots Management"}, {6, "老矿场 - 入口"},
        {24, "老矿场 - 办公室"},      {38, "黑暗森林 - 马戏团"},       {47, "黑暗森林 - 舞台帐篷"},
        {5, "error"},                 {4, "error"},                  {6.5, "error"},
        {-1, "error"},                {1e30, "error"},
    };
    for (const auto& [index, name] : cases) EXPECT_EQ(scr_roomname(index), name) << index;
}
