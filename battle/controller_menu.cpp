// The player's turn: the four buttons, the target list, the ACT grid, the
// med-kit list, MERCY, and the action text.
#include <string>
#include <vector>

#include "battle/attack_bar.h"
#include "battle/border.h"
#include "battle/buttons.h"
#include "battle/controller.h"
#include "battle/depths.h"
#include "battle/monster_slot.h"
#include "battle/named.h"
#include "battle/roster.h"
#include "battle/soul.h"
#include "core/globals.h"
#include "core/input_action.h"
#include "core/strings.h"
#include "dialogue/choicers.h"
#include "dialogue/obj_writer.h"
#include "runtime/api.h"
#include "shell/medkits.h"

namespace qm {

namespace {

namespace vk = rt::vk;
constexpr int kZ = vk::key('z'), kX = vk::key('x');

bool pressed(int key) { return rt::keyboard_check_pressed(key); }

// The x of button b (0 FIGHT .. 3 MERCY).
double button_x(int b) {
    // A missing button yields its home position, so the heart can still be placed.
    rt::GameObject* btn = nullptr;
    switch (b) {
        case 0: btn = rt::instance_first<obj_ftbutton>(); break;
        case 1: btn = rt::instance_first<obj_atbutton>(); break;
        case 2: btn = rt::instance_first<obj_itmbutton>(); break;
        default: btn = rt::instance_first<obj_mercbutton>(); break;
    }
    static constexpr double kHome[4] = {30, 186, 344, 501};
    return btn ? btn->x : kHome[b & 3];
}

// Picks out the two monsters whose ACT options skip the usual spare count and user event in
// actChosen.
bool is_ghost_brother(const obj_monster& m) { return m.name == "比利" || m.name == "特雷弗"; }

}  // namespace

obj_battlecontroller* the_controller() { return rt::instance_first<obj_battlecontroller>(); }

void clear_confirm_keys() { scr_clearenter(); }
void clear_cancel_keys() { scr_clearshifts(); }

bool battle_writer_exists() {
    for (OBJ_WRITER* w : rt::engine().all<OBJ_WRITER>())
        if (!w->destroyed()) return true;
    return false;
}

// One fully typed writer is enough, even while others are still typing.
bool battle_text_typed() {
    for (OBJ_WRITER* w : rt::engine().all<OBJ_WRITER>())
        if (!w->destroyed() && w->stringpos >= string_length(w->originalstring)) return true;
    return false;
}

// Several speakers page on together, and one that rests on its last page
// holds the others where they are; the text is done once no confirm can
// show anything more: nobody types, nobody waits for a speaker who can
// still release it, and every page end left is held by a finished speaker.
bool battle_text_done() {
    std::vector<OBJ_WRITER*> live;
    for (OBJ_WRITER* w : rt::engine().all<OBJ_WRITER>())
        if (!w->destroyed()) live.push_back(w);
    // Without a writer the answer is false; stageText covers that case with its own test.
    if (live.empty()) return false;
    // A speaker that has begun typing and does not stand at a page end keeps the others from
    // paging on.
    auto holds = [](const OBJ_WRITER* w) { return w->halt == 0 && w->stringpos > 1; };
    for (OBJ_WRITER* w : live) {
        // A waiting speaker blocks the end only while the speaker numbered one lower stands at
        // halt 1: speaker 2 is released by the confirm that speaker 1 is waiting for.
        if (w->ordered == 1) {
            for (OBJ_WRITER* v : live)
                if (v->index == w->index - 1 && v->halt == 1) return false;  // the next confirm releases it
            continue;
        }
        if (w->halt == 0) {
            // The last page must be typed out and also have been seen.
            if (w->stringpos < string_length(w->originalstring) || w->typedUnseen()) return false;
            continue;
        }
        if (w->halt != 1) return false;  // a closing page end or a question
        // A lone writer at halt 1 can still be paged on by a confirm, so the text is not done. If
        // another writer holds it, that writer's own pass through this loop checks that it has
        // finished.
        bool held = false;
        for (OBJ_WRITER* v : live) held = held || (v != w && holds(v));
        if (!held) return false;
    }
    return true;
}

rt::GameObject* battle_writer(double x, double y) { return rt::instance_create<OBJ_WRITER>(x, y); }

void obj_battlecontroller::onCreate() {
    depth = depth::controller;
    stage = 0;
    player_hp = global.hp;
    player_maxhp = global.maxhp;
    player_lv = global.lv;
    player_name = global.charname;
    orangemeter = 0;
    // With genocide at 0 the meter's maximum is 80, at 1 it is 21.
    orangemeter_max = 80 - 59 * global.genocide;
    // Flee is certain with no kills and flag 507 at zero; otherwise it is drawn once per battle as
    // 0 or 1.
    runavailable = global.kills == 0 && global.flag[507] == 0 ? 1 : double(rt::irandom(1));
}

// The globals are set first because the writer types from them.
void obj_battlecontroller::openGreeting() {
    global.msc = 0;
    global.typer = 1;
    global.msg[0] = msg_greet;
    battle_writer(42, 245);
}

void obj_battlecontroller::placeHeart(double hx, double hy) {
    if (obj_heartchooser* heart = the_heart_chooser()) {
        heart->x = hx;
        heart->y = hy;
    }
}

// menuselect[0] is untouched by the submenus, so the heart returns to the button it came from. The
// greeting is typed anew because stageMenu destroyed its writer on the way in.
void obj_battlecontroller::backToButtons() {
    stage = 0;
    heartToButton();
    openGreeting();
    play_sfx("snd_squeak");
    clear_cancel_keys();
}

void obj_battlecontroller::heartToButton() {
    obj_heartchooser* heart = the_heart_chooser();
    if (!heart) return;
    placeHeart(button_x(int(heart->menuselect[0])) + 8, 445);
}

void obj_battlecontroller::heartToTarget() {
    obj_heartchooser* heart = the_heart_chooser();
    if (heart) placeHeart(42, heartRowY(heart->menuselect[1] - 1));
}

// Option 5 is in the left column of the third row, so with no row drop the heart goes to (42,
// 348).
void obj_battlecontroller::heartToOption() {
    obj_heartchooser* heart = the_heart_chooser();
    if (!heart) return;
    int k = int(heart->menuselect[2]);
    placeHeart(42 + 260 * ((k - 1) % 2), heartRowY((k - 1) / 2));
}

// perFrame comes first so that the stages work on fresh values, and a true deathTest stops the
// menus for this step. The stage tests are separate ifs in rising order, so a stage raised by one
// handler can run in the same step. Handlers therefore clear the key they used, or one Z could
// pass through two menus. A move to a lower stage waits for the next step.
void obj_battlecontroller::onStep() {
    perFrame();
    if (deathTest()) return;
    if (stage == 0) stageMenu();
    if (stage == 1) stageTargets();
    if (stage == 2) stageAct();
    if (stage == 3) stageItems();
    if (stage == 4) stageMercy();
    if (stage == 5) stageText();
    if (stage == 7) stageSpeech();
    if (stage == 9) stageVictory();
    if (stage == 11) stageFlight();
}

void obj_battlecontroller::perFrame() {
    player_hp = global.hp;
    player_maxhp = global.maxhp;
    player_lv = global.lv;
    // Cleared on every step before the stages run, so a spare earned through ACT does not last in
    // this mode.
    if (global.genocide == 1)
        for (int n = 1; n <= 3; ++n)
            if (obj_monster* m = monster_slot(n)) m->spared = 0;
    if (obj_heartmove* soul = the_soul()) {
        global.heartx = soul->x;
        global.hearty = soul->y;
    } else {
        // The meter refills by 3 a step while no soul exists. It may pass the maximum for one
        // step: 78 goes to 81, then settles on 80. The drawing clamps it.
        orangemeter = orangemeter < orangemeter_max ? orangemeter + 3 : orangemeter_max;
        if (obj_heartchooser* heart = the_heart_chooser()) {
            global.heartx = heart->x;
            global.hearty = heart->y;
        }
    }
}

void obj_battlecontroller::stageMenu() {
    obj_heartchooser* heart = the_heart_chooser();
    if (!heart) return;
    // A reference, so heartToButton already sees the new button number.
    double& b = heart->menuselect[0];
    if (pressed(vk::left)) {
        b = b == 0 ? 3 : b - 1;
        heartToButton();
        play_sfx("snd_squeak");
    }
    if (pressed(vk::right)) {
        b = b == 3 ? 0 : b + 1;
        heartToButton();
        play_sfx("snd_squeak");
    }
    if (!pressed(kZ)) return;
    // FIGHT and ACT share the target list; stageTargets tells them apart later by menuselect[0].
    if (b == 0 || b == 1) {
        obj_monster* first = first_slot();
        if (!first) return;  // nobody to aim at
        stage = 1;
        // This holds a slot number from 1 to 3, not a position among the living, so gaps between
        // slots are kept.
        heart->menuselect[1] = first->slotNumber();
        heartToTarget();
    } else if (b == 2) {
        // A refusal returns before the writers are destroyed, so the greeting stays on screen.
        if (!openItems()) return;
    } else {
        heart->menuselect[4] = 1;
        stage = 4;
        placeHeart(42, heartRowY(0));
    }
    rt::instance_destroy_all<OBJ_WRITER>();
    play_sfx("snd_select");
    clear_confirm_keys();
}

void obj_battlecontroller::stageTargets() {
    obj_heartchooser* heart = the_heart_chooser();
    if (!heart) return;
    int s = int(heart->menuselect[1]);
    // The moves below land only on occupied slots; if none fits, s stays as it was.
    auto has = [](int n) { return monster_slot(n) != nullptr; };
    if (pressed(vk::up)) {
        if (s == 1) s = has(2) ? 2 : has(3) ? 3 : s;
        else if (s == 2) s = has(1) ? 1 : has(3) ? 3 : s;
        else s = has(2) ? 2 : has(1) ? 1 : s;
        play_sfx("snd_squeak");
        rt::keyboard_clear(vk::up);
    }
    if (pressed(vk::down)) {
        if (s == 1 || s == 2) {
            if (has(s + 1)) s = s + 1;
            else if (obj_monster* first = first_slot()) s = first->slotNumber();
        } else {
            s = has(1) ? 1 : has(2) ? 2 : s;
        }
        play_sfx("snd_squeak");
        rt::keyboard_clear(vk::down);
    }
    heart->menuselect[1] = s;
    heartToTarget();
    // The slot is checked again because its monster may no longer be there.
    if (pressed(kZ) && monster_slot(s)) {
        if (heart->menuselect[0] == 0) {
            stage = 8;
            startFight();
            heart->visible = false;
        } else {
            heart->menuselect[2] = 1;
            stage = 2;
            heartToOption();
        }
        play_sfx("snd_select");
        clear_confirm_keys();
    }
    if (pressed(kX)) backToButtons();
}

void obj_battlecontroller::stageAct() {
    obj_heartchooser* heart = the_heart_chooser();
    if (!heart) return;
    obj_monster* target = monster_slot(int(heart->menuselect[1]));
    if (!target) return;
    int k = int(heart->menuselect[2]);
    // The range test lets callers ask for k + 2 or k + 4 without reading past option 6.
    auto present = [&](int n) { return n >= 1 && n <= 6 && !target->act_option[size_t(n)].empty(); };
    // Options lie in two columns, so one row up or down is a step of 2.
    if (pressed(vk::up)) {
        if (k >= 3) k -= 2;
        else if (present(k + 2)) k += 2;
        else if (present(k + 4)) k += 4;
        play_sfx("snd_squeak");
    }
    if (pressed(vk::down)) {
        if (k <= 2) k = present(k + 2) ? k + 2 : k;
        else if (k <= 4) k = present(k + 2) ? k + 2 : k - 2;
        else k -= 4;
        play_sfx("snd_squeak");
    }
    if (pressed(vk::left)) {
        if (k > 1) {
            k -= 1;
        } else {
            // Left from option 1 wraps to the last filled option: with 1 to 4 filled it goes to 4.
            for (int n = 6; n >= 2; --n)
                if (present(n)) {
                    k = n;
                    break;
                }
        }
        play_sfx("snd_squeak");
    }
    if (pressed(vk::right)) {
        // Right goes back to option 1 as soon as the next option is empty or k is 6.
        k = k <= 5 && present(k + 1) ? k + 1 : 1;
        play_sfx("snd_squeak");
    }
    heart->menuselect[2] = k;
    heartToOption();
    if (pressed(kZ)) {
        actChosen(k);
        return;
    }
    // Cancelling goes back one list only, so no greeting is opened here.
    if (pressed(kX)) {
        stage = 1;
        heartToTarget();
        heart->menuselect[2] = 1;
        play_sfx("snd_squeak");
        clear_cancel_keys();
    }
}

void obj_battlecontroller::startFight() {
    rt::instance_create<obj_attackbar>(320, 320);
    rt::instance_create<obj_aim>(0, 256);
}

void obj_battlecontroller::beginActionText(double tab) {
    if (obj_heartchooser* heart = the_heart_chooser()) heart->visible = false;
    stage = 5;
    play_sfx("snd_select");
    // stageText later passes this to speaksAfter to choose between the monsters' speech and their
    // attack.
    last_tab = tab;
}

void obj_battlecontroller::actChosen(int k) {
    obj_heartchooser* heart = the_heart_chooser();
    obj_monster* target = monster_slot(int(heart->menuselect[1]));
    if (!target) return;
    // The spare count and user event 10 come before the texts are copied, so any change they make
    // to the target's messages shows in this same action.
    if (!is_ghost_brother(*target)) {
        if (k == target->act_tospare) count_toward_spare(*target);
        rt::event_user(*target, 10);
    }
    beginActionText(1);
    global.msc = 0;
    global.typer = 1;
    // "MULTI" is a marker, not text: the pages then come from multi_act, kPages of them. Otherwise
    // only page 0 is replaced.
    if (target->msg_act[size_t(k)] == "MULTI") {
        for (int p = 0; p < obj_monster::kPages; ++p) global.msg[p] = target->multi_act[size_t(k)][size_t(p)];
    } else {
        global.msg[0] = target->msg_act[size_t(k)];
    }
    if (is_ghost_brother(*target) && k == 2) event_user_named("obj_rurazevudude_actingprogressor", 0);
    // The cast holds because battle_writer creates an OBJ_WRITER.
    auto* w = static_cast<OBJ_WRITER*>(battle_writer(42, 245));
    w->choicer = target->choicer;
    clear_confirm_keys();
}

bool obj_battlecontroller::openItems() {
    if (obj_heartchooser* heart = the_heart_chooser()) heart->menuselect[3] = 0;
    item_page = 0;
    stage = 3;
    placeHeart(42, heartRowY(0));
    return true;
}

// The six kits, 0 to 5, are seen through a window of three rows. item_page is the kit on the top
// row and stays between 0 and 3, so row() stays between 0 and 2.
void obj_battlecontroller::stageItems() {
    obj_heartchooser* heart = the_heart_chooser();
    if (!heart) return;
    double& kit = heart->menuselect[3];
    auto row = [&] { return kit - item_page; };
    if (keyboard_multicheck_pressed(3)) {
        if (kit == 0) {
            kit = 5;
            item_page = 3;
        } else {
            if (row() == 0) item_page -= 1;
            kit -= 1;
        }
        play_sfx("snd_squeak");
        rt::keyboard_clear(vk::up);
    }
    if (keyboard_multicheck_pressed(4)) {
        if (kit == 5) {
            kit = 0;
            item_page = 0;
        } else {
            // The window scrolls only when the heart is on its bottom row: down from kit 2 on page
            // 0 gives kit 3 on page 1, still on row 2.
            if (row() == 2) item_page += 1;
            kit += 1;
        }
        play_sfx("snd_squeak");
        rt::keyboard_clear(vk::down);
    }
    placeHeart(42, heartRowY(row()));
    bool used = false;
    // A kit with a count of zero cannot be used, and the press leaves the menu open.
    if (keyboard_multicheck_pressed(0) && global.boxcount[long(kit)] != 0) {
        global.msc = 0;
        global.typer = 1;
        scr_packuse(kit);
        battle_writer(42, 245);
        beginActionText(2);
        clear_confirm_keys();
        used = true;
    }
    // Once a kit is used, a cancel in the same step must not reopen the buttons over the action
    // text.
    if (!used && keyboard_multicheck_pressed(1)) backToButtons();
}

// drawMercy and stageMercy both ask this, so the Flee row can be chosen exactly when it is drawn.
bool obj_battlecontroller::fleeRow() const {
    const std::string& k = global.battlename;
    return runavailable == 1 && k != "库铂" && k != "丝枷特" && k != "丝涟" && k != "比利特雷弗";
}

void obj_battlecontroller::stageMercy() {
    obj_heartchooser* heart = the_heart_chooser();
    if (!heart) return;
    // With two rows, up and down do the same thing.
    if (fleeRow() && (pressed(vk::up) || pressed(vk::down))) {
        heart->menuselect[4] = heart->menuselect[4] == 1 ? 2 : 1;
        placeHeart(42, heartRowY(heart->menuselect[4] == 1 ? 0 : 1));
        play_sfx("snd_squeak");
    }
    if (pressed(kZ)) {
        if (heart->menuselect[4] == 1) {
            heart->visible = false;
            spare();
        } else if (!flee()) {
            return;
        }
        play_sfx("snd_select");
        clear_confirm_keys();
        return;
    }
    if (pressed(kX)) backToButtons();
}

// The heart runs left at 3 pixels a step for the 90 steps of alarm 1, about 270 pixels in all.
bool obj_battlecontroller::flee() {
    global.msc = 0;
    global.typer = 1;
    global.msg[0] = "   * 快 点 走 吧 ...";
    battle_writer(42, 245);
    stage = 11;
    outcome = "fled";
    if (obj_heartchooser* heart = the_heart_chooser()) {
        heart->sprite_index = spr("spr_heartgtfo");
        heart->image_speed = 0.4;
        heart->set_hspeed(-3);
    }
    alarm[1] = 90;
    return true;
}

void obj_battlecontroller::spare() {
    // With genocide at 1 nobody receives the spare event, so the field stays as it is.
    if (global.genocide != 1) {
        for (int n = 1; n <= 3; ++n)
            if (obj_monster* m = monster_slot(n))
                if (m->spared == 1) rt::event_user(*m, 3);
    }
    // Whoever is still on the field could not be spared.
    global.nospare = slots_left() > 0 ? 1 : 0;
    // Slots are counted after the events, so monsters that left through them no longer count. An
    // empty field goes to the victory text and adds nonboss_spare to flag 507, which onCreate
    // reads when it decides on Flee.
    if (slots_left() == 0) {
        global.flag[507] += nonboss_spare;
        stage = 9;
    } else if (speaksAfter(3)) {
        for (int n = 1; n <= 3; ++n)
            if (obj_monster* m = monster_slot(n)) rt::event_user(*m, 4);
        stage = 7;
    } else {
        turnStart();
    }
}

void obj_battlecontroller::stageText() {
    if (obj_heartchooser* heart = the_heart_chooser()) heart->visible = false;
    // While a choice is open, Z belongs to it and must not end the text.
    bool cursor = rt::instance_exists<par_choicer>();
    // A text with nothing left to wait for lets the next Z go on; only the
    // two-ghost battle leaves this stage by its own persuasion.
    bool nothing = !cursor && !battle_writer_exists() && global.battlename != "比利特雷弗";
    if (pressed(kZ) && ((!cursor && battle_text_done()) || nothing)) {
        if (speaksAfter(last_tab)) {
            // The old writers go before the events; afterwards, this call would also remove any
            // speech the monsters had just opened.
            rt::instance_destroy_all<OBJ_WRITER>();
            for (int n = 1; n <= 3; ++n)
                if (obj_monster* m = monster_slot(n)) rt::event_user(*m, 4);
            stage = 7;
            // Stage 7 is tested later in this same step, so the Z that ended the text must not
            // also confirm the speech.
            clear_confirm_keys();
        } else {
            turnStart();
        }
        return;
    }
    if (pressed(kX)) {
        bool typing = false;
        for (OBJ_WRITER* w : rt::engine().all<OBJ_WRITER>())
            if (!w->destroyed() && w->ordered == 0 && w->stringpos < string_length(w->originalstring)) {
                w->stringpos = string_length(w->originalstring);
                typing = true;
            }
        // The cancel keys are used up only if some text was really cut short.
        if (typing) clear_cancel_keys();
    }
}

}  // namespace qm
