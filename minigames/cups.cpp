/*
 * Runs the cup game as steps chosen by act: show the ball, lower the cups, shuffle, ask, tell the
 * result and reset. The game only sets targets, in cups_x and o_index; each cup slides towards its
 * own place in onStep. A cup keeps its index and its ball throughout, while o_index says which
 * slot it now stands in, and that is what the player's choice is compared with.
 */
#include "minigames/cups.h"

#include <algorithm>
#include <cmath>

#include "core/globals.h"
#include "core/helpers.h"
#include "core/input_action.h"
#include "minigames/snail_race.h"
#include "minigames/table_flips.h"
#include "runtime/api.h"
#include "scenes/scene_texts.h"
#include "shell/items.h"

namespace qm {

namespace {
void each_cup(auto&& fn) { rt::with<obj_minicup>(fn); }
}  // namespace

void obj_3cups_game::onCreate() {
    TentGame::onCreate();
    random_x = double(rt::irandom(5));
    setPages("cups.start");
}

void obj_3cups_game::fields(rt::Fields& f) {
    TentGame::fields(f);
    f("flips", flips)("flops", flops)("ball_receiver", ball_receiver)("random_x", random_x)("random_xn", random_xn)(
        "won", won)("cups_x", cups_x);
}

bool obj_3cups_game::otherTried() const {
    const auto* snails = rt::instance_first<obj_snailrace_game>();
    return snails && snails->tried == 1;
}

void obj_3cups_game::removeProps() { rt::instance_destroy_all<obj_minicup>(); }

void obj_3cups_game::runAct(int) {
    switch (int(act)) {
        case 0: return show();
        case 1:
            each_cup([](obj_minicup& c) { c.floating = 0; });
            return next(2, 10);
        case 2:
            // act stays 2 after a shuffle, so this case runs again until flips reaches flops, 7
            // unless a field changes it.
            if (flips >= flops) return next(3, 10);
            shuffle();
            flips += 1;
            alarm[0] = 15;
            return;
        case 3:
            setPages("cups.choice");
            say();
            setChoice(Cursor::Vertical2);
            return next(4, 1);
        case 4:
            result();
            // result() sets the pages spoken here, so the opening pages may only go back in after
            // say().
            say();
            setPages("cups.start");
            return next(5, 1);
        default:
            global.move = 1;
            cups_x = kHome;
            act = 0;
            scr_clearenter();
    }
}

// The ball goes under a cup and the cups lift to show it.
void obj_3cups_game::show() {
    global.move = 0;
    ball_receiver = double(rt::irandom(2));
    each_cup([&](obj_minicup& c) {
        c.ball = c.index == ball_receiver ? 1 : 0;
        c.floating = 1;
    });
    won = 0;
    flips = 0;
    next(1, 30);
}

void obj_3cups_game::shuffle() {
    // random_xn starts at 0, the row that leaves every cup at home, so by default the first move
    // really moves cups.
    do {
        random_x = double(rt::irandom(5));
    } while (random_x == random_xn);
    random_xn = random_x;
    const int* row = kRows[int(random_x)];
    // Row 1 is {1, 2, 0}: cup 0 goes to x 110, cup 1 to 126 and cup 2 to 94. Slots count from
    // home, not from where the cups stood before.
    for (int j = 0; j < 3; ++j) cups_x[size_t(j)] = kHome[size_t(row[j])];
    each_cup([&](obj_minicup& c) { c.o_index = row[int(c.index)]; });
}

void obj_3cups_game::result() {
    each_cup([&](obj_minicup& c) {
        // With the ball in cup 2 and row 1 drawn last, its o_index is 0, so only choice 0 wins.
        if (c.ball == 1 && c.o_index == global.choice) won = 1;
    });
    std::vector<std::string> pages;
    auto take = [&](const char* text) {
        for (const std::string& p : scene_text(text)) pages.push_back(p);
    };
    // With this flag set, the game only tells won or lost: no items, and tried and fails stay as
    // they are.
    if (global.flag[23] != 0) {
        take(won == 1 ? "game.won" : "game.lost");
    } else if (won == 1 && tried == 0) {
        take("cups.prize");
        scr_itemget(9);
        scr_itemget(10);
        tried = 1;
        addGuideWord(pages, true);
    } else if (won == 1) {
        take("game.won");
        addGuideWord(pages, true, false);
    } else if (fails < 3) {
        // Losses with fails at 0, 1 and 2 come here; fails then stays at 3, so every later loss
        // takes the branch below.
        take("game.lost");
        fails += 1;
    } else {
        // The fourth loss: the guide consoles, no loss line.
        if (!otherTried()) tried = 1;
        addGuideWord(pages, false);
    }
    setPageList(pages);
}

// ---------------------------------------------------------------- a cup

void obj_minicup::onCreate() {
    sprite_index = rt::sprite_find("spr_minicup");
    image_speed = 0;
}

void obj_minicup::onStep() {
    const double top = ystart - 3;
    if (floating == 1 && y > top) y -= 1;
    if (floating == 0 && y < ystart) y += 1;
    const auto* game = rt::instance_first<obj_3cups_game>();
    if (!game) return;
    // index can be set through the fields, so it is held to 0 to 2 before it picks a place.
    const double to = game->cups_x[size_t(std::clamp(int(index), 0, 2))];
    // The longest slide, 94 to 126, is 32 px: ten steps of 3 and one of 2, within the 15 of the
    // shuffle's alarm.
    x = x < to ? std::min(x + 3, to) : std::max(x - 3, to);
    depth = on_table_depth(ystart);
}

// The ball stays on the table when its cup lifts.
void obj_minicup::onDraw() {
    if (ball == 1) rt::draw_sprite(sprite_index, 1, x, ystart);
    rt::draw_sprite_ext(sprite_index, 0, x, y, 1, 1, 0, global.debug == 1 && ball == 1 ? rt::c_red : rt::c_white, 1);
}

}  // namespace qm
