// The monsters' turn (its start, the attack choice, its end), the victory,
// the flight, death, and the hand-back to the overworld.
#include <cstdio>
#include <string>

#include "battle/attack_registry.h"
#include "battle/border.h"
#include "battle/bullets.h"
#include "battle/controller.h"
#include "battle/dust.h"
#include "battle/monster_slot.h"
#include "battle/named.h"
#include "battle/soul.h"
#include "core/globals.h"
#include "core/room_table.h"
#include "core/strings.h"
#include "dialogue/choicers.h"
#include "dialogue/obj_writer.h"
#include "runtime/api.h"
#include "shell/fades.h"

namespace qm {

namespace {

constexpr int kZ = rt::vk::key('z');

// stageVictory and onRoomEnd both stop the tracks listed here, so a new battle track belongs in
// this list. mus_genobattle is not in it: only onRoomEnd stops that one, by name, so stageVictory
// leaves it playing.
constexpr const char* kBattleMusic[] = {"mus_battle",      "mus_kestrin",     "mus_retrobattle",
                                        "mus_molestheme",  "mus_perseverant", "mus_seallyfight",
                                        "mus_rurazevudude_boss", "mus_brave"};

void stop_sound(const char* name) {
    int s = snd(name);
    if (s >= 0) rt::audio_stop_sound(s);
}

}  // namespace

bool obj_battlecontroller::deathTest() {
    if (player_hp > 0) return false;
    // Later calls still report the death but stop here, so it is counted once and the room change
    // is requested once.
    if (dying_) return true;
    dying_ = true;
    outcome = "lost";
    countDeath();
    rt::audio_stop_all();
    rt::room_goto(room_gameover);
    return true;
}

// Needs global.battlename to hold the battle key still, which onRoomEnd clears. A death against
// 斯密祈 raises two counters, its own and the general one. A failed save is only reported and does
// not hold up the game over.
void obj_battlecontroller::countDeath() {
    rt::IniFile ini = rt::IniFile::open(rt::engine().files, "game" + string_num(global.filechoice) + ".ini");
    if (global.battlename == "斯密祈") {
        global.transformedzavovo = 1;
        ini.writeReal("斯密祈", "Deaths", ini.readReal("斯密祈", "Deaths", 0) + 1);
    }
    ini.writeReal("General", "Deaths", ini.readReal("General", "Deaths", 0) + 1);
    if (!ini.save()) std::fprintf(stderr, "battle: the death could not be written to the slot's ini file\n");
}

void obj_battlecontroller::stageSpeech() {
    if (obj_heartchooser* heart = the_heart_chooser()) heart->visible = false;
    if (rt::keyboard_check_pressed(kZ) && speechDone()) turnStart();
}

// With no writer and no choicer alive there is nothing to wait for, so a silent turn also counts
// as finished and stageSpeech can go on at the next confirm.
bool obj_battlecontroller::speechDone() const {
    bool nobody = !battle_writer_exists() && !rt::instance_exists<par_choicer>();
    return battle_text_done() || nobody;
}

void obj_battlecontroller::turnStart() {
    stage = 8;
    for (int n = 1; n <= 3; ++n)
        if (obj_monster* m = monster_slot(n))
            if (rt::GameObject* b = m->bubble()) b->visible = false;
    rt::instance_destroy_all<OBJ_WRITER>();
    if (obj_heartmove* soul = the_soul()) {
        soul->moving = 1;
    } else if (obj_border* box = the_border()) {
        // The soul starts in the middle of the box: wd is taken as the x of its right edge, and y
        // lies half of htn above y1n. With y1n 385 and htn 130 that is (770 - 130) / 2 = 320.
        rt::instance_create<obj_heartmove>((box->x1 + box->wd) / 2, (2 * box->y1n - box->htn) / 2);
    }
    // A timer an earlier attack left armed must not end this turn.
    alarm[0] = 0;
    // Leads to chooseAttack. It has to follow the clearing of alarm[0], because the chosen attack
    // may arm that alarm to time its own turn, as lessonTurn does.
    rt::event_user(*this, 0);
    clear_confirm_keys();
}

void obj_battlecontroller::onUserEvent(int n) {
    if (n == 0) chooseAttack();
}

// Picks an attack number from 1 to count that differs from the last one. If the last was not 1,
// the answer is 1 without a draw; after a 1 it draws until something else comes up. With count 3 a
// run can go 1, 3, 1, 2, 1. The count must be at least 2, or the loop after a 1 could not end.
double obj_battlecontroller::bossRule(double count) {
    double n = 1;
    while (n == previous_attack) n = double(rt::irandom_range(1, long(count)));
    previous_attack = n;
    return n;
}

void obj_battlecontroller::chooseAttack() {
    long before = attacks_run();
    obj_monster* one = monster_slot(1);
    obj_monster* three = monster_slot(3);
    if (!three) {
        if (one) {
            if (one->name == "比利") {
                event_user_named("obj_rurazevudude_actingprogressor", 1);
            } else if (one->name == "库铂") {
                // The purple field marks whether the opening attack, number 10, has been run;
                // later turns draw from the five numbered ones.
                if (one->purple == 0) {
                    one->purple = 1;
                    attack_run_number(10);
                } else {
                    attack_run("atk_varero_" + string_num(bossRule(5)));
                }
            } else if (one->name == "丝枷特") {
                attack_run("atk_zivad_" + string_num(bossRule(3)));
            } else if (one->name == "丝涟") {
                attack_run("atk_seally_" + string_num(bossRule(3)));
            } else {
                attack_run_number(rt::choose({one->atk1, one->atk2, one->atk3}));
            }
        }
    } else if (three->name == "斯密祈") {
        event_user_named("obj_zavovo_actingprogressor", 1);
    }
    obj_monster* two = monster_slot(2);
    // The second slot attacks here only once slot 1 is empty, so the two do not attack in the same
    // turn.
    if (two && two->name == "小云朵" && !one) attack_run_number(two->atk1);
    orangemeter = 0;
    // A turn in which no attack ran has nothing to wait for.
    if (attacks_run() == before) turnEnd();
}

void obj_battlecontroller::onAlarm(int n) {
    if (n == 0) {
        // Outside stage 8 the turn is already over, so a timer that fires late is ignored.
        if (stage == 8) turnEnd();
    } else if (n == 1) {
        rt::instance_destroy_all<OBJ_WRITER>();
        leave();
        clear_confirm_keys();
    }
}

void obj_battlecontroller::turnEnd() {
    if (obj_border* box = the_border()) {
        box->goHome();
        box->my_dbox = 4;
    }
    stage = 0;
    if (obj_heartchooser* heart = the_heart_chooser()) {
        heart->visible = true;
        heartToButton();
    }
    if (obj_monster* first = first_slot()) rt::event_user(*first, 11);
    openGreeting();
    rt::instance_destroy_all<obj_vaporizer>();
    rt::instance_destroy_all<par_attack>();
    rt::instance_destroy_all<par_hazardline>();
    rt::instance_destroy_all<par_hazardline_vert>();
    rt::instance_destroy_all<par_attack_fake>();
    destroy_all_named("obj_seally_ball1");
    rt::with<par_attack_nondestroy>([](par_attack_nondestroy& o) { rt::event_user(o, 15); });
    // turnStart finds no soul next time and so creates a fresh one in the middle of the box.
    rt::instance_destroy_all<obj_heartmove>();
    ometer_xn = -80;
}

void obj_battlecontroller::stageVictory() {
    for (const char* m : kBattleMusic) stop_sound(m);
    if (rt::keyboard_check_pressed(kZ) && battle_text_typed()) {
        leave();
        clear_confirm_keys();
    }
}

void obj_battlecontroller::stageFlight() {
    if (rt::keyboard_check_pressed(kZ) && battle_text_done()) {
        // Alarm 1 would also leave the battle; disarming it keeps the fade from being started a
        // second time.
        alarm[1] = 0;
        rt::instance_destroy_all<OBJ_WRITER>();
        leave();
        clear_confirm_keys();
    }
}

double obj_battlecontroller::leaveTo() const { return global.nextroom; }

void obj_battlecontroller::leave() { scr_roomfade(0.075, "out", leaveTo()); }

void obj_battlecontroller::onRoomEnd() {
    // Copied before the global is cleared, since the outcome test and the trace below still need
    // the key.
    std::string key = global.battlename;
    global.move = 1;
    global.inbattle = 1;
    global.nextpos = "Battle";
    global.battlename = "";
    for (const char* m : kBattleMusic) stop_sound(m);
    stop_sound("mus_genobattle");
    // The tutorial and the ghost battles end by their own scenes.
    if (outcome.empty()) outcome = key == "比利特雷弗" ? "spared" : "won";
    traceEnd(key);
}

void obj_battlecontroller::traceEnd(const std::string& key) {
    rt::engine().trace.emit("battle", {{"key", key}, {"outcome", outcome}});
}

}  // namespace qm
