// The king's face in room_forest6: a 3 x 3 board of 20-px tiles with one
// tile missing, scrambled, put right by moving tiles into the gap. The
// player starts it at the stone below the board, which darkens the room
// around the board, pans the view onto it and shows the controls.
#pragma once

#include <array>

#include "runtime/object.h"

namespace qm {

class obj_thalricface_puzzle : public rt::GameObject {
    RT_OBJECT(obj_thalricface_puzzle, rt::GameObject)
public:
    static constexpr int kGap = 2;  // the face's top right tile, never drawn
    static constexpr std::array<double, 9> kStart = {0, 1, 8, 2, 6, 7, 4, 5, 3};

    std::array<double, 9> piece = kStart;  // the cell of each tile
    double cell = 0;                       // the cursor

    void onCreate() override;
    void fields(rt::Fields& f) override { f("piece", piece)("cell", cell); }
    void onStep() override;
    void onDraw() override;

    bool solvedLayout() const;
    void solve();

private:
    void work();
    void moveTile();
    void moveCursor();
};

// The stone below the board; unseen, worked from below facing up.
class obj_puzzleswitch : public rt::GameObject {
    RT_OBJECT(obj_puzzleswitch, rt::GameObject)
public:
    double on = 0;        // 1 while the player works the board
    double finished = 1;  // 1 while the view is back with the player
    double dark_alpha = 0;

    void onCreate() override;
    void fields(rt::Fields& f) override { f("on", on)("finished", finished)("dark_alpha", dark_alpha); }
    void onStep() override;
    void onUserEvent(int n) override;
    void onDraw() override {}  // unseen, but it draws the darkness over all
    void onDrawEnd() override;

private:
    void startOnConfirm();
    void panToBoard();
    void panBack();
    void drawDarkness() const;
    void drawControls() const;
};

obj_puzzleswitch* face_switch();

}  // namespace qm
