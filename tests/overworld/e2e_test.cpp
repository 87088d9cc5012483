// End to end through the headless runner: a door's frame timings and the
// arrival, a sign, a ladder out of the deep mines and the shop's round trip.
#include <fstream>
#include <regex>
#include <sstream>

#include "tests/overworld/fixture.h"

namespace ow_test {
namespace {

// A marker's place as its room file gives it.
std::pair<double, double> markerOf(const std::string& room, const std::string& letter) {
    std::ifstream in(std::string(QM_SOURCE_DIR) + "/data/rooms/" + room + ".room");
    std::string line;
    const std::regex re("^marker " + letter + " (-?[0-9.]+) (-?[0-9.]+)");
    std::smatch m;
    while (std::getline(in, line))
        if (std::regex_search(line, m, re)) return {std::stod(m[1]), std::stod(m[2])};
    return {-1, -1};
}

// The dumped player; null when the room has none.
nlohmann::json playerIn(const GameRun& run) {
    auto ps = run.instances("obj_player");
    return ps.empty() ? nlohmann::json() : ps.front();
}

// room_area1 is entered at frame 1 and faded in by frame 11; walking up from
// its marker A the player touches the door in frame 17.
TEST(EndToEnd, ADoorFadesOutForTenFramesAndTheNextRoomFadesIn) {
    const std::string input = "15 hold Up 10\n";
    struct Check {
        long frame;
        const char* room;
        double move;
        bool fadeout, fadein;
    };
    for (const Check& c : {Check{16, "room_area1", 1, false, false}, Check{17, "room_area1", 1, true, false},
                           Check{18, "room_area1", 0, true, false}, Check{27, "room_area1", 0, true, false},
                           Check{28, "room_area1_2", 0, false, true}, Check{38, "room_area1_2", 0, false, true},
                           Check{39, "room_area1_2", 1, false, false}}) {
        SCOPED_TRACE(c.frame);
        GameRun run = run_game(c.frame, "room_area1", input, {"--set", "nextpos=A"});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.dump["room"], c.room);
        EXPECT_EQ(run.dump["globals"]["move"], c.move);
        EXPECT_EQ(!run.instances("obj_fadeout").empty(), c.fadeout);
        EXPECT_EQ(!run.instances("obj_fadein").empty(), c.fadein);
        if (c.frame >= 28) {
            EXPECT_EQ(run.dump["globals"]["nextpos"], "A");
            EXPECT_EQ(run.dump["globals"]["dirnext"], 90);
            EXPECT_EQ(run.dump["globals"]["prevroom"], 4);
            const auto [mx, my] = markerOf("room_area1_2", "A");
            ASSERT_FALSE(playerIn(run).is_null());
            EXPECT_EQ(playerIn(run)["x"], mx);
            EXPECT_EQ(playerIn(run)["y"], my);
        }
    }
    // The room change is the eleventh frame after the touch.
    GameRun run = run_game(40, "room_area1", input, {"--set", "nextpos=A"});
    std::vector<long> rooms;
    for (const auto& ev : run.events("room")) rooms.push_back(ev["frame"]);
    EXPECT_EQ(rooms, (std::vector<long>{0, 1, 28}));
}

TEST(EndToEnd, TheGoldenFlowerTalksToThePlayerWhoWalksUpToIt) {
    // From the flower bed north until the flower stops him, then Confirm.
    GameRun run = run_game(70, "room_area1", "15 hold Up 30\n50 press Z\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    auto boxes = run.instances("OBJ_WRITER");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(run.dump["globals"]["msg"][0], "\\Y* 一 朵 金 色 的 花 。/%");
    EXPECT_EQ(run.dump["globals"]["typer"], 5);
    // The view has followed the player up: he stands in its upper part, so the
    // box opens 155 px below the view's top, under him.
    const double py = playerIn(run)["y"];
    EXPECT_GT(double(boxes[0]["y"]), py);
}

TEST(EndToEnd, ALadderOutOfTheDeepMinesLeadsToTheShaft) {
    // Once the bomb king's battle is fought Kestrin no longer talks on entry.
    GameRun run = run_game(60, "room_mines13", "20 press Z\n",
                           {"--set", "nextpos=A", "--set", "dirnext=90", "--set", "flag[456]=1"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.dump["room"], "room_mines14");
    const auto [mx, my] = markerOf("room_mines14", "A");
    EXPECT_EQ(playerIn(run)["x"], mx);
    EXPECT_EQ(playerIn(run)["y"], my);
    EXPECT_TRUE(playerIn(run)["visible"]);
    EXPECT_EQ(run.dump["globals"]["move"], 1);
}

// With 40 G: the onion is too dear, the ghost fruit is bought, then Exit
// and the farewell lead back to the room the player came from, turned round.
TEST(EndToEnd, TheShopSellsAndSeesThePlayerOut) {
    std::ostringstream in;
    long f = 30;
    auto key = [&](const char* k) {
        in << f << " press " << k << "\n";
        f += 4;
    };
    key("Z");  // Buy
    key("Z");  // the onion: too dear
    key("Down");
    key("Z");  // the ghost fruit
    for (int i = 0; i < 4; ++i) key("Down");
    key("Z");  // Quit
    for (int i = 0; i < 3; ++i) key("Down");
    key("Z");  // Exit
    f += 40;
    key("Z");  // the farewell
    GameRun run = run_game(f + 40, "room_test_shop1", in.str(),
                       {"--set", "gold=40", "--set", "prevroom=9", "--set", "nextpos=A", "--set", "dirnext=90"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.dump["room"], "room_mines4");
    const auto& g = run.dump["globals"];
    EXPECT_EQ(g["gold"], 25);
    EXPECT_EQ(g["item"][0], 9);
    EXPECT_EQ(g["dirnext"], 270);
    EXPECT_EQ(g["flag"][508], 3);  // stock + 1: two onions left
    EXPECT_EQ(g["flag"][509], 1);  // none of the fruit
    const auto [mx, my] = markerOf("room_mines4", "A");
    EXPECT_EQ(playerIn(run)["x"], mx);
    EXPECT_EQ(playerIn(run)["y"], my);
}

}  // namespace
}  // namespace ow_test
