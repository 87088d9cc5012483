// The first tent's games played as a player plays them: from below the
// table, through the boxes and the choice.
#pragma once

#include <string>
#include <vector>

#include "tests/overworld/fixture.h"

namespace mg_test {

class TentTest : public ow_test::OverworldTest {
protected:
    void SetUp() override;
    // Enters the first tent on a route, the first-tent scene done or not.
    void enterTent(bool killing, bool sceneDone);
    // Stands below the cups' table (or the snails' track), facing up.
    void standBelowCups();
    void standBelowTrack();
    // One game of cups, won or lost; the pages its result showed.
    std::vector<std::string> playCups(bool win);
    // One snail race with `presses` Confirm presses a second; its result's pages.
    std::vector<std::string> race(int pressesPerSecond);
    // The pages of the box open now, up to the one that closes it.
    static std::vector<std::string> shownPages();
    // Runs until a text box is open (at most `limit` frames).
    bool waitForBox(int limit = 2000);
    double game(const char* type, const char* field);
};

bool has_page(const std::vector<std::string>& pages, const std::string& part);

}  // namespace mg_test
