/*
 * Runs the snail race as acts: start() sends both snails left, a touch on the finish arms the
 * alarm for result(), and the last act sends them home. The snails read the game's act to know
 * when to race, and the game reads their won marks to tell a win, a loss or a tie. A new race has
 * to wait until act is 0 and each snail has crawled back, which ready() checks.
 */
#include "minigames/snail_race.h"

#include <algorithm>

#include "core/globals.h"
#include "core/helpers.h"
#include "core/input_action.h"
#include "minigames/cups.h"
#include "minigames/table_flips.h"
#include "runtime/api.h"
#include "scenes/scene_texts.h"

namespace qm {

namespace {
constexpr int kConfirm = 0;
}  // namespace

void obj_snailrace_game::onCreate() {
    TentGame::onCreate();
    setPages("snail.intro");
}

bool obj_snailrace_game::ready() const {
    bool home = true;
    rt::with<SnailBase>([&](SnailBase& s) { home = home && s.goback == 0; });
    return act == 0 && home;
}

bool obj_snailrace_game::otherTried() const {
    const auto* cups = rt::instance_first<obj_3cups_game>();
    return cups && cups->tried == 1;
}

void obj_snailrace_game::removeProps() {
    rt::instance_destroy_all<SnailBase>();
    rt::instance_destroy_all<obj_minisnailracefinish>();
}

void obj_snailrace_game::runAct(int) {
    if (act == 0) return start();
    if (act == 1) {
        result();
        say();
        setPages("snail.again");
        return next(2, 1);
    }
    global.move = 1;
    rt::with<SnailBase>([](SnailBase& s) { s.goback = 1; });
    act = 0;
}

// The race runs until a snail reaches the finish; no alarm is armed.
void obj_snailrace_game::start() {
    global.move = 0;
    finish_frame = -1;
    rt::with<SnailBase>([](SnailBase& s) { s.won = 0; });
    if (auto* mine = rt::instance_first<obj_minisnail>()) {
        mine->courage = 1;
        mine->set_hspeed(-0.1);
    }
    if (auto* rival = rt::instance_first<obj_minibadsnail>()) rival->set_hspeed(-0.2);
    act = 1;
}

// A running race is finished in one frame only: both snails may reach the
// line in it, never later.
bool obj_snailrace_game::finished() {
    // finish_frame is -1 until a snail arrives. If one arrives in frame 500, the other still
    // counts in 500, which makes a tie, and is refused in 501 even if act is still 1.
    const double now = double(rt::engine().frame());
    if (act != 1 || (finish_frame >= 0 && finish_frame != now)) return false;
    finish_frame = now;
    alarm[0] = 1;
    return true;
}

void obj_snailrace_game::result() {
    const auto* mine = rt::instance_first<obj_minisnail>();
    const auto* rival = rt::instance_first<obj_minibadsnail>();
    const bool mineWon = mine && mine->won == 1, tie = mineWon && rival && rival->won == 1;
    std::vector<std::string> pages;
    auto take = [&](const char* text) {
        for (const std::string& p : scene_text(text)) pages.push_back(p);
    };
    // Once tried or flag[23] is set, a win is a plain one without the 35 G.
    if (mineWon && tried == 0 && global.flag[23] == 0) {
        take("snail.prize");
        global.gold += 35;
        tried = 1;
        addGuideWord(pages, true);
    } else if (mineWon) {
        take("game.won");
    } else if (fails >= 3 && tried == 0) {
        // With fails starting at 0 this is the fourth loss: the first three raise it to 3 in the
        // branch below.
        take("snail.rivalwon");
        tried = 1;
        addGuideWord(pages, false);
    } else {
        fails += 1;
        take("snail.lost");
    }
    // A tie shows only its own line, whatever else it brought.
    if (tie) pages = scene_text("snail.tie");
    setPageList(pages);
}

// ---------------------------------------------------------------- the snails

void SnailBase::onCreate() {
    sprite_index = rt::sprite_find(picture());
    image_speed = 0.1;
}

void SnailBase::onStep() {
    const auto* game = rt::instance_first<obj_snailrace_game>();
    if (game && game->act == 1) race();
    if (goback == 1) {
        crawlHome();
        // The cap lands x exactly on xstart, 199.5 going to 200 and not 200.5, so the equality
        // below can hold.
        x = std::min(x + 1, xstart);
        if (x == xstart) goback = 0;
    }
    depth = on_table_depth(ystart);
}

std::span<const rt::TypeInfo* const> SnailBase::collisionTypes() const {
    static const rt::TypeInfo* const types[] = {&obj_minisnailracefinish::staticType()};
    return types;
}

// A finish counts only while the race runs and nobody has won it yet, so a
// snail at the line never starts another race by itself.
void SnailBase::onCollision(rt::GameObject&) {
    auto* game = rt::instance_first<obj_snailrace_game>();
    if (!game || !game->finished()) return;
    won = 1;
    rt::with<SnailBase>([](SnailBase& s) { s.stop(); });
}

void obj_minisnail::race() {
    // Courage 1 gives 0.1 px a frame and six presses make it 2, matching the 0.2 the rival starts
    // with. The speed is set first, so a gain shows in the next step.
    set_hspeed(-0.1 * courage);
    if (keyboard_multicheck_pressed(kConfirm)) courage_int += 1;
    if (courage_int >= 6) {
        courage += 1;
        courage_int = 0;
    }
}

void obj_minisnail::stop() {
    SnailBase::stop();
    // race() works out the speed from courage, so zero keeps the snail standing if a race step
    // still follows.
    courage = 0;
}

void obj_minisnailracefinish::onCreate() {
    sprite_index = rt::sprite_find("spr_minisnailracefinish");
    image_speed = 0;
}

}  // namespace qm
