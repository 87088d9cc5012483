/*
 * Runs a one-time hit on a bystander as a sequence of acts, moved on by alarm[0]. A talk from the
 * right side sets the alarm; then come the first box and the loot, the player's hit animation and
 * the reply, after which the act stays at Done and a talk can get only the aftermath. The base
 * class holds this order, and each gag supplies its pages, loot and look. An areapop entry, zero
 * until the gag has happened, lets a later visit start at Done.
 */
#include "chapter2/gags.h"

#include <algorithm>

#include "chapter1/props.h"
#include "chapter2/gag_props.h"
#include "core/globals.h"
#include "core/input_action.h"
#include "core/writer_link.h"
#include "overworld/facing.h"
#include "overworld/menu.h"
#include "overworld/player.h"
#include "runtime/api.h"
#include "scenes/scene_texts.h"
#include "shell/items.h"

namespace qm {

namespace {

constexpr int kConfirm = 0;
constexpr double kSignSize = 20;  // the talk object's place it takes

}  // namespace

// ---------------------------------------------------------------- KillingGag

void KillingGag::onCreate() {
    SceneSequencer::onCreate();
    typer = 7;
    image_xscale = kSignSize;
    image_yscale = kSignSize;
    setPages(firstPages());
}

void KillingGag::onVisitStart() {
    box = talkedFromAbove() ? BoxAt::Top : BoxAt::Bottom;
    if (remembered() == 0) return;
    act = Done;
    restoreAftermath();
}

void KillingGag::onStep() {
    // Confirm also serves boxes and the menu, so it counts here only with neither open and the
    // player free to move.
    if (writer_exists() || rt::instance_exists<obj_CMenu>() || global.move != 1) return;
    if (!keyboard_multicheck_pressed(kConfirm)) return;
    const FacingResult r = facing_test(*this, 3, FacingSides::AboveAndBelow, false);
    // The test takes both sides, so the side is compared again: the legs answer only from above,
    // the two who are punched only from below.
    if (r.pass && r.side == (talkedFromAbove() ? FacingSide::Above : FacingSide::Below)) alarm[0] = 1;
}

void KillingGag::say() {
    SceneSequencer::say();
    // An open box leads on to the next act; at Done it must not, or an aftermath that speaks would
    // start itself again after its box.
    if (act != Done || talksOnWhenDone()) alarm[0] = 1;
}

void KillingGag::overwritePages(const char* text) {
    const std::vector<std::string>& pages = scene_text(text);
    // The shorter length rules: a one-page text changes msg[0] alone, and pages past the end of
    // msg are dropped.
    for (size_t i = 0; i < pages.size() && i < msg.size(); ++i) msg[i] = pages[i];
}

void KillingGag::runAct(int k) {
    if (k != 0) return;
    switch (int(act)) {
        case int(Ahead):
            if (!talkedFromAbove()) remembered() = 1;  // a punch is remembered as it starts
            global.move = 0;
            say();
            loot();
            act = FirstBox;
            break;
        case int(FirstBox): {
            global.cutscene = 1;
            if (obj_player* p = rt::instance_first<obj_player>()) {
                p->set_direction(45);  // a diagonal: the player's own sprite choice keeps out
                p->sprite_index = rt::sprite_find(hitSprite());
                p->image_index = 0;
                p->image_speed = hitSpeed();
            }
            next(Hitting, hitFrames());
            break;
        }
        case int(Hitting):
            hit();
            // The hit must land first, since the legs' pose is read here. The act is still
            // Hitting, so a say() inside re-arms alarm[0].
            afterHit();
            global.move = 1;
            global.cutscene = 0;
            act = Done;
            break;
        case int(Done): aftermath(); break;
        default: break;
    }
}

// The hit lands at the end of the player's animation; one that has not
// ended in time lands now, so what the gag remembers is always the hit.
void KillingGag::hit() {
    obj_player* p = rt::instance_first<obj_player>();
    if (p && p->sprite_index == rt::sprite_find(hitSprite()) && p->image_speed != 0) p->onAnimationEnd();
}

// ---------------------------------------------------------------- the legs

void obj_snowlegs_interaction::onCreate() {
    KillingGag::onCreate();
    image_xscale = kSignSize * 0.9;
    image_yscale = kSignSize * 0.5;
}

double& obj_snowlegs_interaction::remembered() const { return global.areapop[11]; }

void obj_snowlegs_interaction::restoreAftermath() {
    if (obj_snowlegs* legs = rt::instance_first<obj_snowlegs>()) legs->image_index = 3 + remembered();
}

// The kicked pose is the idle pose plus 4: the pose she was in, 1 to 4.
void obj_snowlegs_interaction::afterHit() {
    const obj_snowlegs* legs = rt::instance_first<obj_snowlegs>();
    const double pose = legs ? legs->image_index - 3 : 1;
    // Frame 6 is stored as 3 and comes back as 3 + 3 = 6. The lower bound keeps the entry off 0,
    // which would mean the gag never happened.
    remembered() = std::clamp(pose, 1.0, 4.0);
}

bool obj_snowlegs_interaction::aftermath() {
    overwritePages("legs.after");
    say();
    return true;
}

// ---------------------------------------------------------------- the snow stand's owner

double& obj_snowyellowguy_interaction::remembered() const { return global.areapop[7]; }

void obj_snowyellowguy_interaction::restoreAftermath() {
    rt::with<obj_orangejuice_shop>(
        [](obj_orangejuice_shop& s) { s.sprite_index = rt::sprite_find("spr_orangejuice_snow_punched"); });
}

void obj_snowyellowguy_interaction::loot() { scr_itemget(6); }

void obj_snowyellowguy_interaction::afterHit() {
    overwritePages("stand.pleading");
    say();
}

bool obj_snowyellowguy_interaction::aftermath() {
    overwritePages("stand.scar");
    say();
    return true;
}

// ---------------------------------------------------------------- the popcorn seller

double& obj_popcpenguin_interaction::remembered() const { return global.areapop[8]; }

void obj_popcpenguin_interaction::restoreAftermath() {
    // The hurt pose is created unseen; showing it without removing the seller would leave both in
    // the room.
    rt::with<obj_popcpenguin_hurt>([](obj_popcpenguin_hurt& h) { h.visible = true; });
    removeAll({"obj_popcpenguin"});
}

void obj_popcpenguin_interaction::loot() {
    scr_itemget(11);
    scr_itemget(12);
}

void obj_popcpenguin_interaction::afterHit() {
    overwritePages("popcorn.got");
    say();
}

}  // namespace qm
