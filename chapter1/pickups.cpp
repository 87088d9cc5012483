/*
 * Hands out one-time items and sells a ticket. Talking to a pickup shows its pages, sets its flag
 * and adds the item; its next step reads that flag and clears picture and talk object away. The
 * ticket machine works in two acts: act 0 chooses the answers from the flag and gold of that
 * moment and asks, act 1 settles the payment and goes back to act 0 for the next question.
 */
#include "chapter1/pickups.h"

#include <vector>

#include "chapter1/levers.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "core/input_action.h"
#include "core/writer_link.h"
#include "dialogue/links.h"
#include "overworld/menu.h"
#include "overworld/player.h"
#include "runtime/api.h"
#include "scenes/scene_texts.h"
#include "shell/items.h"

namespace qm {

namespace {

constexpr double kTicketPrice = 15;

}  // namespace

// ---------------------------------------------------------------- pickups

void PickupPicture::onCreate() {
    sprite_index = rt::sprite_find(picture());
    image_speed = 0;
}

void PickupPicture::onStep() { scr_depth(*this); }

// Once taken, the pickup and its picture go, also while its box is still open.
void Pickup::onStep() {
    if (global.flag[flagId()] == 1) {
        remove_all_named({pictureType()});
        destroy();
        return;
    }
    TalkPoint::onStep();
}

// A full bag takes nothing, but the pickup is gone all the same.
void Pickup::onUserEvent(int n) {
    // When the pages don't load, the flag stays unset and no item is given, so the pickup remains.
    if (n != 0 || !loadGlobals(pages_of(msg))) return;
    open_writer_away_from_player(0);
    global.flag[flagId()] = 1;
    scr_itemget(item());
}

// ---------------------------------------------------------------- the ticket machine

void obj_ticketmachine::onCreate() {
    SceneSequencer::onCreate();
    sprite_index = rt::sprite_find("spr_ticketmachine");
    visible = true;
    image_speed = 0.5;
    typer = 5;
    box = BoxAt::Bottom;
    scr_depth(*this);
}

void obj_ticketmachine::onStep() {
    if (writer_exists() || rt::instance_exists<obj_CMenu>() || global.move != 1 || !keyboard_multicheck_pressed(0))
        return;
    const obj_player* p = rt::instance_first<obj_player>();
    if (p && p->direction() == 90 && rt::instances_overlap_at(*this, x, y + 3, *p)) alarm[0] = 1;
}

void obj_ticketmachine::runAct(int k) {
    if (k != 0) return;
    if (act == 0) {
        global.move = 0;
        setPages("ticket.ask");
        const bool bought = global.flag[498] == 1;
        // Owning a ticket is tested before gold: without one, 15 gold gives ticket.got and 14
        // gives ticket.poor.
        const char* yes = bought ? "ticket.have" : global.gold >= kTicketPrice ? "ticket.got" : "ticket.poor";
        setBranch(0, yes);
        setBranch(1, "ticket.missed");
        say();
        setChoice(Cursor::Vertical1);
        next(1);
        return;
    }
    global.move = 1;
    // Repeats the tests behind the yes answer, so gold is taken only where ticket.got was shown;
    // 15 gold leaves 0.
    if (global.choice == 0 && global.flag[498] == 0 && global.gold >= kTicketPrice) {
        global.gold -= kTicketPrice;
        global.flag[498] = 1;
    }
    act = 0;
    scr_clearenter();  // the press that closed the box asks nothing again
}

}  // namespace qm
