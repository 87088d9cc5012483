/*
 * Counts steps up to a random limit, then starts a battle whose key is picked at random from those
 * the flags have opened. If the player is busy or no key is open, it draws a new limit and goes on
 * from the same count.
 */
#include "battle/legacy_encounter.h"

#include "battle/entry.h"
#include "battle/named.h"
#include "core/globals.h"
#include "core/writer_link.h"
#include "runtime/api.h"

namespace qm {

void enc_random::onCreate() {
    sprite_index = spr("spr_encounter");
    visible = false;
    image_xscale = 2;
    image_yscale = 2;
    drawLimit();
}

void enc_random::drawLimit() { limit = rt::choose({280.0, 320.0, 340.0}) + 10 * global.kills; }

std::vector<std::string> enc_random::pool() {
    std::vector<std::string> keys;
    if (global.flag[450] == 0) return keys;
    keys.push_back("Hat");
    if (global.flag[451] == 0) return keys;
    for (const char* k : {"Worm", "Hat and Worm"}) keys.push_back(k);
    const char* more[] = {"Lemon", "Gakinu", "Bug"};
    // Stops at the first flag that is 0: with 452 at 0, a set 453 or 454 adds nothing.
    for (int i = 0; i < 3 && global.flag[452 + i] != 0; ++i) keys.push_back(more[i]);
    return keys;
}

// Free to be attacked: walking, with no text box, menu or fade over him.
bool enc_random::playerFree() const {
    return global.move == 1 && !writer_exists() && global.interact == 0 && !exists_named("obj_CMenu") &&
           !exists_named("obj_fadeout") && !exists_named("obj_fadein");
}

void enc_random::onStep() {
    if (counting == 0) return;
    counter += 1;
    if (counter < limit) return;
    const std::vector<std::string> keys = pool();
    if (playerFree() && !keys.empty()) {
        start_battle_with_warning(keys[size_t(rt::irandom(long(keys.size()) - 1))]);
        counting = 0;
        return;
    }
    drawLimit();
    // The counter is not reset, so a new limit must lie above it: blocked at 280, a draw of 320
    // leaves 40 more steps, while a draw of 280 ends the counting.
    counting = limit > counter ? 1 : 0;
}

}  // namespace qm
