/*
 * Drives blocks and text boxes by placing the player, feeding keys and stepping frames until
 * shared global or writer state changes. The waits are bounded and give up silently, so tests must
 * check the outcome themselves.
 */
#include "tests/chapter2/puzzle_fixture.h"

#include "core/globals.h"
#include "core/writer_link.h"
#include "dialogue/obj_writer.h"

namespace ow_test {

rt::GameObject& PuzzleTest::first(const std::string& type) {
    const std::vector<rt::GameObject*> all = instances_of(type);
    if (all.empty()) throw std::runtime_error("no " + type + " in the room");
    return *all.front();
}

void PuzzleTest::enterQuiet(int room, double encounterFlag) {
    // Set before entering, so whatever the room creates already finds the flag at 1.
    qm::global.flag[long(encounterFlag)] = 1;
    enter(room);
}

void PuzzleTest::push(rt::GameObject& block, char dir) {
    const double bx = block.x, by = block.y;
    // The player's feet (x + 4..16, y + 22..30) just off the block's side.
    switch (dir) {
        // With the block at x 100 the player stands at 83, his feet spanning 87 to 99, one pixel
        // short of it.
        case 'R': placePlayer(bx - 17, by - 16, 0); hold({kRight}, 1); break;
        case 'L': placePlayer(bx + 17, by - 16, 180); hold({kLeft}, 1); break;
        case 'D': placePlayer(bx, by - 31, 270); hold({kDown}, 1); break;
        default: placePlayer(bx, by - 1, 90); hold({kUp}, 1); break;
    }
    for (int i = 0; i < 300 && qm::global.move != 1; ++i) step();
    placePlayer(120, 120, 270);  // back on the bank, out of the way
}

void PuzzleTest::play(rt::GameObject& block, const std::string& moves) {
    for (char m : moves) {
        if (m == 'S') pressConfirm();
        else push(block, m);
    }
}

void PuzzleTest::pressConfirm() {
    press(kZ);
    step();
}

void PuzzleTest::pageTo(int n) {
    for (int i = 0; i < 200; ++i) {
        auto* w = rt::instance_first<qm::OBJ_WRITER>();
        // Pages count from 0; a box that closes early also ends the wait.
        if (!w || w->stringno >= n) return;
        i % 3 == 2 ? press(kZ) : step();
    }
}

size_t PuzzleTest::readBox(int limit) {
    size_t pages = 0;
    for (int i = 0; i < limit && qm::writer_exists(); ++i) {
        // The highest page seen plus one, so no box gives 0.
        if (auto* w = rt::instance_first<qm::OBJ_WRITER>()) pages = std::max(pages, size_t(w->stringno) + 1);
        i % 3 == 2 ? press(kZ) : step();
    }
    return pages;
}

}  // namespace ow_test
