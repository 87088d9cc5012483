/*
 * Chooses and starts the attack for each monsters' turn and keeps the story count. User event 1
 * picks a script name and runs it through the attack registry; the two battles differ in their
 * name prefix and in how the count grows, by persuading in one and by fighting in the other.
 */
#include "attacks/ghosts/progressors.h"

#include <algorithm>
#include <cstdio>

#include "battle/attack_bar.h"
#include "battle/attack_registry.h"
#include "battle/controller.h"
#include "battle/monster_slot.h"
#include "core/globals.h"
#include "core/strings.h"
#include "dialogue/message_texts.h"
#include "runtime/api.h"
#include "shell/fades.h"

namespace qm {

namespace {

constexpr double kCircusStage = 49;
constexpr int kPersuasions = 10;

}  // namespace

void ghost_progressor::onCreate() { visible = false; }

void ghost_progressor::onUserEvent(int n) {
    if (n != 1) return;
    chooseAttack();
    runAttack();
}

void ghost_progressor::nextInOrder() {
    // Once attack_fin is set the ordered phase cannot return, even though the random pick brings
    // attack_num back below attack_max.
    if (attack_num < attack_max && attack_fin == 0) {
        attack_num += 1;
    } else {
        attack_fin = 1;
        attack_num = double(rt::irandom_range(2, 9));
    }
    atk = prefix() + string_num(attack_num);
}

void ghost_progressor::chooseAttack() { nextInOrder(); }

void ghost_progressor::runAttack() {
    // An unregistered name falls back to attack 1, so the turn still gets an attack.
    if (!attack_exists(atk)) {
        std::fprintf(stderr, "battle: no attack is called %s; attack 1 runs instead\n", atk.c_str());
        atk = prefix() + "1";
    }
    attack_run(atk);
}

void ghost_progressor::onAlarm(int n) {
    if (n != 0) return;
    if (battle_writer_exists()) {
        alarm[0] = 1;
        return;
    }
    scr_roomfade(0.075, "out", kCircusStage);
}

void obj_rurazevudude_actingprogressor::onUserEvent(int n) {
    if (n == 0) persuade();
    else ghost_progressor::onUserEvent(n);
}

// The pages of the persuasion, written over the option's own text before
// the box opens.
void obj_rurazevudude_actingprogressor::persuade() {
    for (long i = 0; i < obj_monster::kPages; ++i) global.msg[i] = "%%%";
    // Pages are numbered 0 to 9, so further persuasions repeat page 9.
    double shown = std::min(act, double(kPersuasions - 1));
    const auto& pages = message_pages("persuade." + string_num(shown));
    for (size_t i = 0; i < pages.size(); ++i) global.msg[long(i)] = pages[i];
    // True just once, at the tenth persuasion, because act moves on below; the fade is not started
    // again.
    if (act == kPersuasions - 1) alarm[0] = 3;
    act += 1;
}

void obj_zavovo_actingprogressor::chooseAttack() {
    if (act < 12) nextInOrder();
    else if (act == 14) atk = prefix() + "10";
    else if (act >= 15) atk = prefix() + "11";
    // At 12 and 13 the attack of the turn before runs again.
}

// Counts an aim once, however many frames it lasts. The first goes 2, 3, 0 and adds nothing; each
// later one goes 0, 1, 0 and adds 1 as it appears, to this count and to that of each monster
// present in slots 1 to 3.
void obj_zavovo_actingprogressor::onStep() {
    if (rt::instance_exists<obj_aim>()) {
        if (changed == 0) {
            for (int s = 1; s <= 3; ++s)
                if (obj_monster* m = monster_slot(s)) m->act += 1;
            act += 1;
            changed = 1;
        } else if (changed == 2) {
            changed = 3;
        }
    } else if (changed == 1 || changed == 3) {
        changed = 0;
    }
}

}  // namespace qm
