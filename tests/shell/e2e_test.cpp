// The shell end to end through the headless runner: scripted keys, a save
// folder of its own, the dump and the trace.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "tests/shell/fixture.h"

using shell_test::joined;
using shell_test::new_game_save;
using shell_test::GameRun;
using shell_test::run_game;
using shell_test::TempDir;

namespace {

// Frames of the start-up road with the intro skipped: Z in the intro at
// frame 10, the title from about frame 26, the file menu from about 41.
constexpr const char* kToMenu = "10 press Z\n40 press Z\n";
// The Z at frame 40 leaves the title, so 50 gives the menu some frames to open before the first
// key reaches it.
constexpr int kMenu = 50;  // a frame in the file menu

// One line of the input script, for example "10 hold Escape 20".
std::string at(int frame, const std::string& command) { return std::to_string(frame) + " " + command + "\n"; }

// Key presses in the file menu, five frames apart from frame kMenu.
std::string menuKeys(const std::vector<std::string>& keys) {
    // {"Down", "Z"} becomes the two lines of kToMenu, then "50 press Down" and "55 press Z".
    std::string s = kToMenu;
    int f = kMenu;
    for (const std::string& k : keys) {
        // An entry with a space in it, such as "pad a down", is already a whole command and goes
        // in as it is. A single word is taken as a key to press.
        s += at(f, k.find(' ') == std::string::npos ? "press " + k : k);
        f += 5;
    }
    return s;
}

// Counts instances whose type name is exactly this one; each comparison adds 0 or 1.
int count(const nlohmann::json& dump, const std::string& type) {
    int n = 0;
    for (const auto& i : dump["instances"]) n += i["type"] == type;
    return n;
}

// The names come in the order of entering, and a room entered twice appears twice. That lets the
// tests compare the whole route.
std::vector<std::string> rooms(const GameRun& r) {
    std::vector<std::string> out;
    for (const auto& e : r.events("room")) out.push_back(e["name"]);
    return out;
}

// The newline at the end of the text adds no empty last entry, so the size is the number of lines
// in the file.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

// The route up to the file menu. It is the same whether the intro is skipped or watched to its
// end.
const std::vector<std::string> kStartUp = {"room_start", "room_intro", "room_title", "room_intromenu"};

}  // namespace

TEST(EndToEnd, ANewGameFromStartUpThroughASkippedIntro) {
    TempDir saves;
    // Down moves from slot 0 to slot 1, which is why filechoice is 1 below. The two presses of Z
    // then choose the slot and begin the game.
    GameRun r = run_game(saves, 120, menuKeys({"Down", "Z", "Z"}));
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    std::vector<std::string> expected = kStartUp;
    expected.push_back("room_area1");
    EXPECT_EQ(rooms(r), expected);
    const auto& g = r.dump["globals"];
    EXPECT_EQ(r.dump["room"], "room_area1");
    EXPECT_EQ(g["filechoice"], 1);
    EXPECT_EQ(g["lv"], 1);
    EXPECT_EQ(g["maxhp"], 20);
    EXPECT_EQ(g["armor"], 4);
    EXPECT_EQ(g["weapon"], 0);
    EXPECT_EQ(g["charname"], "柯 狄");
    EXPECT_EQ(g["flag"][500], 3);
    EXPECT_EQ(g["flag"][502], 1);
    EXPECT_EQ(g["nextpos"], "Null");
    EXPECT_EQ(g["loaded"], 0);
    EXPECT_EQ(count(r.dump, "obj_time"), 1);
    EXPECT_EQ(count(r.dump, "obj_mobilecontrols"), 1);
    EXPECT_TRUE(std::filesystem::is_empty(saves.path())) << "a new game writes no file";
    EXPECT_EQ(r.dump["caption"], "Quillmoor Green: Chapter 1/ Quillmoor 仁慈之绿:第一章");
}

TEST(EndToEnd, TheWholeIntroThenTheTitleAndANewGame) {
    TempDir saves;
    // The first Z must not fall into the intro, where it would skip it. The latest title frame
    // accepted below is 2700 + 200 + 40 = 2940, so 2950 is past it.
    GameRun r = run_game(saves, 3100, at(2950, "press Z") + at(2960, "press Z") + at(2970, "press Z"));
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    // Stays -1 if the title never comes, and the lower bound below then fails.
    long titleAt = -1;
    for (const auto& e : r.events("room"))
        if (e["name"] == "room_title") titleAt = e["frame"];
    // Twelve captions of 7.5 seconds and five page turns, then the fade.
    EXPECT_GT(titleAt, 12 * 225);
    EXPECT_LT(titleAt, 12 * 225 + 5 * 40 + 40);
    int captions = 0;
    // Text from the title onwards is left out, so the sum holds the intro's captions alone.
    for (const auto& t : r.events("text")) captions += t["frame"].get<long>() < titleAt;
    EXPECT_EQ(captions, 12);
    std::vector<std::string> expected = kStartUp;
    expected.push_back("room_area1");
    EXPECT_EQ(rooms(r), expected);
    EXPECT_EQ(r.dump["globals"]["filechoice"], 0);
    EXPECT_EQ(r.dump["globals"]["flag"][500], 3);
}

TEST(EndToEnd, TheTitleLeadsToTheFileMenuWithOrWithoutASave) {
    for (bool withSave : {false, true}) {
        TempDir saves;
        if (withSave) saves.write("file00", joined(new_game_save(6)));
        GameRun r = run_game(saves, 60, kToMenu);
        EXPECT_EQ(r.dump["room"], "room_intromenu") << withSave;
        // The title opens at about frame 26 and is left at 40, long before its own frame 80.
        int noises = 0;
        for (const auto& s : r.events("sound")) noises += s["name"] == "mus_intronoise";
        EXPECT_EQ(noises, 1) << "Confirm before frame 80 of the title: the second noise never comes";
    }
}

TEST(EndToEnd, EscapeHeldFor20FramesKeepsTheGameRunningAnd21EndIt) {
    TempDir saves;
    // Held on frames 10 to 29, the key is let go just in time, and the run goes on to its full 60
    // frames.
    GameRun held20 = run_game(saves, 60, at(10, "hold Escape 20"));
    EXPECT_EQ(held20.dump["ended"], "frames");
    EXPECT_EQ(held20.dump["frame"], 60);
    GameRun held21 = run_game(saves, 60, at(10, "hold Escape 21"));
    EXPECT_EQ(held21.dump["ended"], "quit");
    // The 21st held frame is 10 + 20 = 30, and the game ends in that very frame.
    EXPECT_EQ(held21.dump["frame"], 30);
    EXPECT_EQ(held21.events("quit").size(), 1u);
    EXPECT_TRUE(std::filesystem::is_empty(saves.path())) << "quitting saves nothing";
}

TEST(EndToEnd, ContinueLoadsTheSlotAndWritesTheCopy) {
    TempDir saves;
    // The save differs from a new game in gold, item, weapon and the like, so the checks below can
    // tell loaded values from defaults.
    std::vector<std::string> save = new_game_save(6);
    // A value with a fraction, to show that loading and writing again does not round it.
    save[9] = "1.5";    // the step on a spider web
    save[11] = "123";   // gold
    save[14] = "5";     // item 0
    save[36] = "3";     // the weapon
    save[556] = "12";   // frames of the clock
    saves.write("file00", joined(save));
    saves.write("game0.ini", "[General]\nName=柯 狄\nLove=1\nSeconds=7\nMinutes=12\nKills=0\nRoom=6\n");
    GameRun r = run_game(saves, 80, menuKeys({"Z", "Z"}));
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    EXPECT_EQ(r.dump["room_index"], 6);
    const auto& g = r.dump["globals"];
    EXPECT_EQ(g["gold"], 123);
    EXPECT_EQ(g["item"][0], 5);
    EXPECT_EQ(g["weapon"], 3);
    EXPECT_EQ(g["currentroom"], 6);
    // The made save labels no line as hp; 20 is the value of its maxhp line.
    EXPECT_EQ(g["hp"], 20);
    ASSERT_EQ(r.events("load").size(), 1u);
    EXPECT_EQ(r.events("load")[0]["file"], "file00");
    EXPECT_EQ(r.events("load")[0]["result"], "loaded");
    ASSERT_EQ(r.events("save").size(), 1u);
    // The load itself causes this write. It goes to file09 and not to the slot's own file.
    EXPECT_EQ(r.events("save")[0]["file"], "file09");

    const std::vector<std::string> copy = lines(saves.read("file09"));
    ASSERT_EQ(copy.size(), 656u);
    EXPECT_EQ(copy[9], "1.5");
    EXPECT_EQ(copy[11], "123");
    EXPECT_EQ(copy[555], "3") << "the room in which the load ran";
    EXPECT_EQ(saves.read("file00"), joined(save)) << "a load leaves its file alone";
    EXPECT_EQ(count(r.dump, "obj_time"), 1);
}

TEST(EndToEnd, CopyAndEraseWithTheirRefusals) {
    TempDir saves;
    saves.write("file00", joined(new_game_save(6)));
    saves.write("game0.ini", "[General]\nName=柯 狄\nRoom=6\n[库铂]\nMet=1\n");
    // The script has 20 keys, five frames apart, so the last one falls on frame 145. The remaining
    // frames let the erasing finish before the dump. A refused choice must leave the menu where
    // the next key expects it, or all the later keys would land on other entries.
    GameRun r = run_game(saves, 200,
                     menuKeys({"Down", "Down", "Down", "Z",  // 复制
                               "Down", "Z",                  // the empty slot 1 cannot be copied
                               "Up", "Z",                    // slot 0 is the source
                               "Z",                          // not onto itself
                               "Down", "Down", "Z",          // onto the empty slot 2
                               "Right", "Z",                 // 抹除
                               "Down", "Z",                  // the empty slot 1 cannot be erased
                               "Down", "Z", "Z", "Z"}));      // slot 2, 是, 是的!
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    EXPECT_EQ(r.dump["room"], "room_intromenu");
    EXPECT_FALSE(saves.exists("game1.ini"));
    EXPECT_FALSE(saves.exists("file01"));
    EXPECT_FALSE(saves.exists("game2.ini")) << "erased";
    EXPECT_FALSE(saves.exists("file02")) << "erased with its save file";
    // Slot 0 was the source of a copy and the neighbour of an erased slot, and must come through
    // both unchanged.
    EXPECT_EQ(saves.read("file00"), joined(new_game_save(6)));
}

TEST(EndToEnd, CopyThenContinueInTheCopy) {
    TempDir saves;
    std::vector<std::string> save = new_game_save(9);
    // Gold of 44 marks this save, so the check at the end shows that the game runs on the copied
    // data and not on a new game.
    save[11] = "44";
    saves.write("file00", joined(save));
    saves.write("game0.ini", "[General]\nName=柯 狄\nRoom=9\n");
    GameRun r = run_game(saves, 160,
                     menuKeys({"Down", "Down", "Down", "Z", "Z", "Down", "Z",  // copy slot 0 to slot 1
                               "Up", "Up", "Z", "Z"}));                       // continue slot 1
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    // Both files of the slot are copied byte for byte. Going on in slot 1 afterwards does not
    // change them within this run.
    EXPECT_EQ(saves.read("file01"), saves.read("file00"));
    EXPECT_EQ(saves.read("game1.ini"), saves.read("game0.ini"));
    EXPECT_EQ(r.dump["room_index"], 9);
    EXPECT_EQ(r.dump["globals"]["filechoice"], 1);
    EXPECT_EQ(r.dump["globals"]["gold"], 44);
}

TEST(EndToEnd, ContinueOnASlotWithoutASaveFileBeginsANewGame) {
    TempDir saves;
    // The ini file exists but has no [General] section, and there is no file00 beside it. The slot
    // still offers to continue, and the load then finds nothing.
    saves.write("game0.ini", "[Kestrin]\nMet=1\n");
    GameRun r = run_game(saves, 100, menuKeys({"Z", "Z"}));
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    EXPECT_EQ(r.dump["room"], "room_area1");
    EXPECT_EQ(r.dump["globals"]["filechoice"], 0);
    EXPECT_EQ(count(r.dump, "obj_time"), 1) << "never back through the start-up room";
    const std::vector<std::string> entered = rooms(r);
    EXPECT_EQ(entered.back(), "room_area1");
    // The first entry of the run is the one allowed. Passing through room_start again would make
    // this 2.
    EXPECT_EQ(std::count(entered.begin(), entered.end(), "room_start"), 1);
    ASSERT_EQ(r.events("load").size(), 1u);
    EXPECT_EQ(r.events("load")[0]["result"], "missing");
    EXPECT_EQ(saves.read("game0.ini"), "[Kestrin]\nMet=1\n");
}

TEST(EndToEnd, AGarbledSaveFileIsNotLoaded) {
    TempDir saves;
    std::vector<std::string> save = new_game_save(6);
    // One bad line is enough to refuse the whole file. Unlike a missing file, which begins a new
    // game, an unreadable one leaves the player in the menu.
    save[14] = "77";  // no such item
    saves.write("file00", joined(save));
    saves.write("game0.ini", "[General]\nName=柯 狄\nRoom=6\n");
    GameRun r = run_game(saves, 100, menuKeys({"Z", "Z"}));
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    EXPECT_EQ(r.dump["room"], "room_intromenu");
    EXPECT_EQ(r.dump["globals"]["item"][0], 0);
    ASSERT_EQ(r.events("load").size(), 1u);
    EXPECT_EQ(r.events("load")[0]["result"], "unreadable");
    EXPECT_EQ(saves.read("file00"), joined(save));
    // A refused load writes no copy, so file09 appears after a successful load and not here.
    EXPECT_FALSE(saves.exists("file09"));
}

TEST(EndToEnd, ASaveThatCannotBeWrittenLeavesTheOldSaveWhole) {
    TempDir saves, data;
    // The room file is replaced in a private copy of the data, so the source tree stays as it is
    // for the other tests.
    const std::string dir = shell_test::copy_data(data);
    {
        // The inner block closes the stream, which puts the text on disk before the game starts
        // and reads it.
        std::ofstream room(dir + "/rooms/room_mines1.room");
        room << "room room_mines1\nsize 320 240\nview 0 0 320 240\n"
                "instance obj_flowerbed_save 100 100\ninstance obj_player 100 80\n";
    }
    std::vector<std::string> old = new_game_save(6);
    old[11] = "500";
    saves.write("file00", joined(old));
    saves.write("game0.ini", "[General]\nName=柯 狄\nRoom=6\n");
    // A directory cannot be opened as a file for writing, so the save fails at its first step,
    // whatever rights the user running the test has.
    std::filesystem::create_directory(saves.path() / "file00.tmp");  // where the new file would be written
    std::string input;
    for (int f = 30; f < 300; f += 6) input += at(f, "press Shift") + at(f + 3, "press Z");
    GameRun r = run_game(saves, 320, input, {"--room", "room_mines1"}, dir);
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    // Without this check the loop below would pass on a run that never tried to save.
    ASSERT_FALSE(r.events("save").empty());
    for (const auto& ev : r.events("save")) {
        EXPECT_EQ(ev["file"], "file00");
        EXPECT_EQ(ev["result"], "failed");
    }
    EXPECT_EQ(saves.read("file00"), joined(old));
    // The ini file is left alone too, so the two files of the slot still belong together after the
    // failure.
    EXPECT_EQ(saves.read("game0.ini"), "[General]\nName=柯 狄\nRoom=6\n");
    EXPECT_EQ(r.dump["globals"]["move"], 0) << "the prompt stays open";
}

TEST(EndToEnd, OnePadPressAnswersOneQuestion) {
    TempDir saves;
    saves.write("game0.ini", "[General]\nName=柯 狄\n");
    saves.write("file00", joined(new_game_save(6)));
    // 抹除, then one pad press on slot 0: the first question only.
    GameRun once = run_game(saves, 90, menuKeys({"Left", "Z", "pad a down", "pad a up"}));
    ASSERT_EQ(once.exitCode, 0) << once.stderrText;
    EXPECT_TRUE(saves.exists("game0.ini"));
    EXPECT_TRUE(saves.exists("file00"));
    // The same folder serves again, since the first run left both files in place. Three presses
    // are needed: the slot and then the two questions.
    GameRun thrice = run_game(saves, 120, menuKeys({"Left", "Z", "pad a down", "pad a up", "pad a down", "pad a up",
                                                 "pad a down", "pad a up"}));
    ASSERT_EQ(thrice.exitCode, 0) << thrice.stderrText;
    EXPECT_FALSE(saves.exists("game0.ini"));
    EXPECT_FALSE(saves.exists("file00"));
}

TEST(EndToEnd, TouchSkipsTheIntroWithABrokenLayoutFile) {
    TempDir saves;
    // The three values are not a number, a word and a negative size. None may move or shrink the
    // button out from under the touch below.
    saves.write("touchconfig.ini", "[CONFIG]\nbutton_scale=nan\nzx=oops\nanalog_scale=-4\n");
    // The Z button where the defaults put it.
    GameRun r = run_game(saves, 40, at(10, "touch 480 360 down") + at(11, "touch 480 360 up"));
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    EXPECT_EQ(r.dump["room"], "room_title");
}

// A save point room of its own: the player standing on the save point.
TEST(EndToEnd, SavingAtASavePointStoresThePlayTimeSinceStartUp) {
    TempDir saves, data;
    const std::string dir = shell_test::copy_data(data);
    {
        std::ofstream room(dir + "/rooms/room_mines1.room");
        room << "room room_mines1\nsize 320 240\nview 0 0 320 240\n"
                "instance obj_flowerbed_save 100 100\ninstance obj_player 100 80\n";
    }
    // Through the save text with Shift (the page at once) and Z, from
    // frame 1790 on; every Z in the prompt saves, and the files hold the last.
    std::string input;
    // The presses start shortly before frame 1800, where the play time passes one minute, so the
    // minutes in the files can be told from a clock still at 0.
    for (int f = 1790; f < 2100; f += 6) input += at(f, "press Shift") + at(f + 3, "press Z");
    GameRun r = run_game(saves, 2200, input, {"--room", "room_mines1"}, dir);
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    const std::vector<nlohmann::json> written = r.events("save");
    ASSERT_GE(written.size(), 2u) << r.stderrText;
    // A save writes file00 first and game0.ini second, so the events come in pairs and even
    // indexes belong to file00.
    ASSERT_EQ(written.size() % 2, 0u);
    for (size_t i = 0; i < written.size(); ++i) {
        EXPECT_EQ(written[i]["file"], i % 2 ? "game0.ini" : "file00");
        EXPECT_EQ(written[i]["result"], "written");
    }
    // The files hold the last save, so the times below are worked out from the last event.
    const long savedAt = written.back()["frame"];
    EXPECT_GE(savedAt, 1800);

    const std::vector<std::string> l = lines(saves.read("file00"));
    ASSERT_EQ(l.size(), 656u);
    EXPECT_EQ(l[1], "柯 狄");
    EXPECT_EQ(l[555], "6") << "saved in room_mines1";
    // The clock has counted every frame since start-up, so the frame number gives the whole play
    // time. A save at frame 2000 would store 2000 % 30 = 20 frames, 2000 / 30 % 60 = 6 seconds and
    // 2000 / 1800 = 1 minute.
    EXPECT_EQ(l[556], std::to_string(savedAt % 30)) << "the clock's frames";
    const std::string ini = saves.read("game0.ini");
    EXPECT_NE(ini.find("Minutes=" + std::to_string(savedAt / 1800)), std::string::npos) << ini;
    EXPECT_NE(ini.find("Seconds=" + std::to_string(savedAt / 30 % 60)), std::string::npos) << ini;
    EXPECT_NE(ini.find("Room=6"), std::string::npos) << ini;
    EXPECT_NE(ini.find("Name=柯 狄"), std::string::npos) << ini;
    EXPECT_NE(ini.find("Love=1"), std::string::npos) << ini;
    EXPECT_NE(ini.find("Kills=0"), std::string::npos) << ini;
    EXPECT_EQ(r.dump["globals"]["currentroom"], 6);
}
