// What every shape of Varero shares: it hurts the soul by touch (1 to 3 HP,
// its opacity not tested) and stays; it leaves with its turn. The lines'
// heights and the box edges that the shapes turn at are here too.
#pragma once

#include <array>

#include "battle/bullets.h"

namespace qm {

class VareroShape : public par_attack_fake {
public:
    void onStep() override;

protected:
    // The shape's own motion, after the touch test, while the turn runs.
    virtual void move() = 0;
    double leftSide() const { return x - sprite_xoffset(); }
    double rightSide() const { return x + sprite_xoffset(); }
};

// The three purple lines from the top: y1n - ht / 1.25, y1n - ht / 2, y1n - ht / 5.
std::array<double, 3> purple_lines();

}  // namespace qm
