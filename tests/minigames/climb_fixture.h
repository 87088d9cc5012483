// A climb of the test's own: a room of Fortress Climb pieces, with or
// without a run controller, and the soul moved one frame at a time.
#pragma once

#include "minigames/soul.h"
#include "tests/overworld/fixture.h"

namespace mg_test {

using ow_test::Piece;

Piece block(double x, double y, double w, double h);
Piece piece(const std::string& type, double x, double y, std::vector<std::pair<std::string, std::string>> fields = {});

class ClimbTest : public ow_test::OverworldTest {
protected:
    // Enters a 320 x 480 room of the pieces, the soul at (sx, sy).
    void climb(double sx, double sy, const std::vector<Piece>& pieces, bool withRun = true);
    qm::obj_soul_player& soul();
    // One frame of the soul's own movement with these keys.
    void move(qm::SoulKeys k = {});
};

}  // namespace mg_test
