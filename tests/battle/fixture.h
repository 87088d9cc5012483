// A battle in a running game: the whole game installed into an engine with
// its data, a fixed seed and a save folder of its own; keys go down and up
// between frames as a player's would.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/border.h"
#include "battle/controller.h"
#include "battle/monster_slot.h"
#include "battle/soul.h"
#include "core/globals.h"
#include "dialogue/obj_writer.h"
#include "platform/sdl/sdl_assets.h"
#include "runtime/api.h"

namespace battle_test {

constexpr int kZ = rt::vk::key('z'), kX = rt::vk::key('x');

class BattleTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Enters room_battle for `key` in chapter `area`, coming from room_mines1.
    void begin(const std::string& key, double area = 0);
    // Enters `room` (an index of the room table) with `set` run as the last
    // room is left, before the new one is built.
    void go(int room, const std::function<void()>& set);

    void step(int frames = 1);
    // One frame with `key` pressed (down before the frame, up after it).
    void press(int key);
    // Frames with `key` held.
    void hold(int key, int frames);
    // Steps until `done` holds (at most `limit` frames); the frames taken.
    template <class F>
    int stepUntil(F done, int limit = 600) {
        for (int i = 1; i <= limit; ++i) {
            step();
            if (done()) return i;
        }
        return -1;
    }
    // Presses Z until the stage is `stage` (the text is typed, then taken).
    void confirmUntilStage(double stage, int limit = 600);
    // Runs the player's turn to the start of the monsters' turn.
    void waitForText();

    qm::obj_battlecontroller& ctl();
    qm::obj_border& box();
    qm::obj_heartchooser& heart();
    qm::obj_monster* slot(int n) { return qm::monster_slot(n); }
    qm::obj_heartmove* soul() { return qm::the_soul(); }
    std::vector<qm::OBJ_WRITER*> writers() const;
    std::string firstPage() const;  // the page of the first writer, "" without one
    // The events of the trace so far with this name.
    std::vector<nlohmann::json> events(const std::string& name);

    rt::Engine e;
    rt::sdl::SdlGlyphSource glyphs;
    std::string dir;

private:
    bool started_ = false;
};

// The heart on a menu button b (0 FIGHT .. 3 MERCY).
inline double button_heart_x(int b) { return std::vector<double>{38, 194, 352, 509}[size_t(b)]; }

}  // namespace battle_test
