/*
 * Lets the player talk once to a solid figure and hands over a coin. Confirm runs user event 0,
 * which opens the story and gives the coin; the alarm then waits for the box to close, holds the
 * player for 15 steps and runs the same event for the second text. global.flag[402] is set with
 * the coin, so that second run opens a box without giving another.
 */
#include "chapter2/fisher.h"

#include "core/globals.h"
#include "core/helpers.h"
#include "core/input_action.h"
#include "core/writer_link.h"
#include "overworld/facing.h"
#include "overworld/player.h"
#include "runtime/api.h"
#include "scenes/scene_texts.h"
#include "shell/items.h"

namespace qm {

namespace {

constexpr int kConfirm = 0;
constexpr double kSilverCoin = 7, kGoldCoin = 8;

}  // namespace

void obj_goldcoin::onCreate() {
    sprite_index = rt::sprite_find("spr_fisher");
    scr_depth(*this);  // behind a player who talks to him from below
    image_speed = 0.1;
    msc = 0;
    typer = 5;
    setPages(global.genocide == 1 ? "circus.fisher.story.killing" : "circus.fisher.story");
    act = 0;
}

void obj_goldcoin::fields(rt::Fields& f) {
    talkFields(f);
    f("act", act);
}

void obj_goldcoin::setPages(const char* text) {
    // Every slot is filled first, so no page of a longer earlier text is left behind; pages beyond
    // the array are dropped.
    msg.fill("%%%");
    const std::vector<std::string>& pages = scene_text(text);
    for (size_t i = 0; i < pages.size() && i < msg.size(); ++i) msg[i] = pages[i];
}

void obj_goldcoin::onStep() {
    if (global.flag[402] != 0 || !player_may_talk() || !keyboard_multicheck_pressed(kConfirm)) return;
    if (facing_test(*this, 3).pass) rt::event_user(*this, 0);
}

// The coin is given as the first box opens, once; a full bag loses it.
void obj_goldcoin::onUserEvent(int n) {
    if (n != 0 || !loadGlobals(pages_of(msg))) return;
    const rt::GameObject* p = rt::instance_first<par_player>();
    // With the view's top at 100, a player at 210 or lower puts the box at the top, out of his
    // way.
    const bool top = p && p->y >= rt::view_yview() + 110;
    writer_create(rt::view_xview(), rt::view_yview() + (top ? 0 : 155));
    if (global.flag[402] != 0) return;
    global.flag[402] = 1;
    scr_itemget(global.genocide == 1 ? kGoldCoin : kSilverCoin);
    alarm[0] = 1;
}

void obj_goldcoin::onAlarm(int k) {
    if (k != 0) return;
    if (writer_exists()) {
        alarm[0] = 1;
        return;
    }
    if (act == 0) {
        global.move = 0;
        act = 1;
        alarm[0] = 15;
    } else if (act == 1) {
        setPages(global.genocide == 1 ? "circus.fisher.gold" : "circus.fisher.silver");
        rt::event_user(*this, 0);
        act = 2;
        alarm[0] = 1;
    } else if (act == 2) {
        global.move = 1;
        act = 3;
    }
}

}  // namespace qm
