// The three cups of the first tent: the ball is shown under one cup, the
// cups change places seven times and the player names the cup that hides
// it. The first win of a visit pays a (useless) ball while the guide waits.
#pragma once

#include <array>

#include "minigames/tent_game.h"

namespace qm {

class obj_3cups_game : public TentGame {
    RT_OBJECT(obj_3cups_game, TentGame)
public:
    static constexpr std::array<double, 3> kHome{94, 110, 126};
    // For each of the six rows, the slot (0 left, 1 middle, 2 right) each cup goes to.
    static constexpr int kRows[6][3] = {{0, 1, 2}, {1, 2, 0}, {0, 2, 1}, {2, 0, 1}, {1, 0, 2}, {2, 1, 0}};

    double flips = 0, flops = 7, ball_receiver = 0, random_x = 0, random_xn = 0, won = 0;
    std::array<double, 3> cups_x = kHome;

    void onCreate() override;
    void fields(rt::Fields& f) override;

    // One move: a new row, unlike the last one.
    void shuffle();

protected:
    void runAct(int k) override;
    bool otherTried() const override;
    const char* flipType() const override { return "obj_3cups_flip"; }
    void removeProps() override;

private:
    void show();
    void result();
};

class obj_minicup : public rt::GameObject {
    RT_OBJECT(obj_minicup, rt::GameObject)
public:
    double index = 0, o_index = 0, ball = 0;
    double floating = 0;  // 1: lifted 3 px

    void onCreate() override;
    void onStep() override;
    void onDraw() override;
    void fields(rt::Fields& f) override {
        f("index", index)("o_index", o_index)("float", floating)("ball", ball);
    }
};

}  // namespace qm
