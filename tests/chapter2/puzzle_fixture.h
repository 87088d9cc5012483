// Playing the forest's puzzles in their own rooms: pushing blocks from the
// side a player would stand on, pressing Confirm, reading the puzzles' state.
#pragma once

#include <string>

#include "tests/overworld/fixture.h"

namespace ow_test {

class PuzzleTest : public OverworldTest {
protected:
    // The first instance of a type, by name; fails the test when there is none.
    rt::GameObject& first(const std::string& type);
    // Enters the room with its fixed battle over (no hint, no encounter).
    void enterQuiet(int room, double encounterFlag);
    // Stands beside the resting block and leans on it toward `dir`
    // ('R', 'L', 'U', 'D'); then waits until the player may walk again.
    void push(rt::GameObject& block, char dir);
    // A string of pushes, 'S' pressing Confirm for the ice switch.
    void play(rt::GameObject& block, const std::string& moves);
    void pressConfirm();
    // Turns the box's pages until page n shows.
    void pageTo(int n);
    // Reads the box to its end; the number of pages it showed.
    size_t readBox(int limit = 400);
};

}  // namespace ow_test
