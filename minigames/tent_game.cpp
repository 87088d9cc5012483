#include "minigames/tent_game.h"

#include "core/globals.h"
#include "core/helpers.h"
#include "minigames/table_trigger.h"
#include "runtime/api.h"
#include "scenes/scene_texts.h"

namespace qm {

void TentGame::onCreate() {
    SceneSequencer::onCreate();
    typer = 7;
    box = BoxAt::Bottom;
    msg2.fill("%%%");
}

void TentGame::fields(rt::Fields& f) {
    SceneSequencer::fields(f);
    f("tried", tried)("fails", fails)("msg2", msg2);
}

// On the killing route the flip takes the game's place.
void TentGame::onVisitStart() {
    if (global.genocide != 1) return;
    removeProps();
    // The flip is asked from below anywhere along the table the game covered.
    rt::GameObject* flip = rt::engine().createByName(flipType(), x, y);
    flip->image_xscale = image_xscale;
    flip->image_yscale = image_yscale;
    destroy();
}

void TentGame::onStep() {
    if (ready() && confirmed_facing(*this)) rt::event_user(*this, 0);
}

// Saying arms the game's alarm, which then waits for the box to close.
void TentGame::onUserEvent(int n) {
    if (n == 1) {
        for (size_t i = 0; i < msg2.size() && msg2[i] != "%%%"; ++i) msg[i] = msg2[i];
        return;
    }
    if (n != 0) return;
    say();
    alarm[0] = 1;
}

std::string TentGame::guideWord(bool won) const {
    if (won) return otherTried() ? "guide.followme" : "guide.tryother";
    return otherTried() ? "guide.explore" : "guide.nomatter";
}

void TentGame::addGuideWord(std::vector<std::string>& pages, bool won, bool shown) {
    if (shown)
        for (const std::string& p : scene_text(guideWord(won))) pages.push_back(p);
    if (otherTried()) handOff();
}

// The first tent's scene ends: the guide leaves.
void TentGame::handOff() { hand_off_to_scene("obj_zavovo_firsttent"); }

}  // namespace qm
