// The circus stage, the forest's end and the rooms after them, driven the
// way a player drives them: enter, walk into a trigger, page every box.
#pragma once

#include <string>
#include <vector>

#include "tests/overworld/fixture.h"

namespace ch2_test {

using namespace ow_test;

class EndTest : public OverworldTest {
protected:
    void SetUp() override;
    // Pages every box until `done` holds or `limit` frames pass; the
    // number of pages of each box shown meanwhile.
    template <class Done>
    std::vector<int> pageUntil(Done done, int limit = 6000) {
        std::vector<int> boxes;
        bool open = false;
        for (int i = 0; i < limit && !done(); ++i) {
            const int page = shownPage();
            if (page >= 0 && !open) boxes.push_back(0);
            open = page >= 0;
            if (open) boxes.back() = std::max(boxes.back(), page + 1);
            i % 3 == 2 ? press(kZ) : step();
        }
        return boxes;
    }
    static int shownPage();
    // Writes the deaths in the three-ghost battle into slot 0's ini.
    void setDeaths(double deaths);
};

}  // namespace ch2_test
