/*
 * Plays the tent's two table games through key presses and frame steps, and hands back the text
 * pages each result showed. A game starts with the player placed below its table, Confirm pressed
 * and the opening text closed; then the code waits for the result's box, reads its pages and
 * closes it. Pages have to be read before closing, while the box's text is still in global.msg.
 * enterTent must come first, since it sets the route and story flags before the room is entered.
 */
#include "tests/minigames/tent_fixture.h"

#include "core/globals.h"
#include "core/room_table.h"
#include "core/writer_link.h"
#include "minigames/cups.h"
#include "minigames/snail_race.h"

namespace mg_test {

using qm::global;
using namespace ow_test;

void TentTest::SetUp() { OverworldTest::SetUp(); }

void TentTest::enterTent(bool killing, bool sceneDone) {
    global.genocide = killing ? 1 : 0;
    global.flag[23] = sceneDone ? 1 : 0;
    global.flag[462] = 1;  // no welcome: the guide already watches
    enter(qm::room_circustent1, "A");
    step(2);
}

void TentTest::standBelowCups() { placePlayer(100, 129, 90); }
void TentTest::standBelowTrack() { placePlayer(500, 129, 90); }

// A page ending in '%' is the last of its box, so reading stops there; later entries may be left
// over from longer texts.
std::vector<std::string> TentTest::shownPages() {
    std::vector<std::string> out;
    for (long i = 0; i < 99; ++i) {
        out.push_back(global.msg[i]);
        if (!out.back().empty() && out.back().back() == '%') break;
    }
    return out;
}

bool TentTest::waitForBox(int limit) {
    for (int i = 0; i < limit && !qm::writer_exists(); ++i) step();
    return qm::writer_exists();
}

// Returns -1 when the object or the field is absent, which keeps that case apart from a real 0.
double TentTest::game(const char* type, const char* field) {
    auto found = instances_of(type);
    if (found.empty()) return -1;
    return found.front()->fieldsJson().value(field, -1.0);
}

std::vector<std::string> TentTest::playCups(bool win) {
    standBelowCups();
    press(kZ);
    closeText();
    if (!waitForBox()) return {};
    // The choice: Cancel types the page out, the cursor comes.
    press(kX);
    for (int i = 0; i < 30 && instances_of("obj_choicer_vertical2").empty(); ++i) step();
    int slot = 0;
    for (auto* c : rt::engine().all<qm::obj_minicup>())
        if (c->ball == 1) slot = int(c->o_index);
    // To lose, the cup after the right one is picked, wrapping round: slot 2 gives (2 + 1) % 3 =
    // 0. The slot is also the number of Down presses.
    const int pick = win ? slot : (slot + 1) % 3;
    for (int i = 0; i < pick; ++i) {
        press(kDown);
        step();
    }
    press(kZ);
    for (int i = 0; i < 30 && qm::writer_exists(); ++i) step();
    if (!waitForBox(10)) return {};
    std::vector<std::string> pages = shownPages();
    closeText();
    step(3);
    return pages;
}

std::vector<std::string> TentTest::race(int pressesPerSecond) {
    standBelowTrack();
    press(kZ);
    closeText();
    // At 30 frames a second, 10 presses mean one every 3 frames. A rate of 0, or one above 30,
    // gives 0 and no presses.
    const int every = pressesPerSecond > 0 ? 30 / pressesPerSecond : 0;
    for (int f = 0; f < 2000 && !qm::writer_exists(); ++f) {
        if (every > 0 && f % every == 0) press(kZ);
        else step();
    }
    std::vector<std::string> pages = shownPages();
    closeText();
    // The snails crawl home.
    for (int f = 0; f < 300 && (game("obj_minisnail", "goback") != 0 || game("obj_minibadsnail", "goback") != 0); ++f)
        step();
    step(2);
    return pages;
}

bool has_page(const std::vector<std::string>& pages, const std::string& part) {
    for (const std::string& p : pages)
        if (p.find(part) != std::string::npos) return true;
    return false;
}

}  // namespace mg_test
