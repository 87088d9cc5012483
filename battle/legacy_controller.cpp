/*
 * Runs a few older battles on top of obj_battlecontroller, replacing its item menu, ACT handling,
 * attack choice and turn end. older_battle_row supplies the monster slots for a battle key. During
 * play the item cursor lives in the menu heart's menuselect[3], and item_page follows from it. The
 * lesson battle, "Bramkin Teach", keeps its own turn count, which picks the attack and finally
 * ends the battle.
 */
#include "battle/legacy_controller.h"

#include <algorithm>
#include <cstdio>

#include "battle/attack_registry.h"
#include "battle/battle_table.h"
#include "battle/border.h"
#include "battle/legacy_purple.h"
#include "battle/monster_slot.h"
#include "battle/named.h"
#include "battle/roster.h"
#include "battle/soul.h"
#include "core/globals.h"
#include "core/strings.h"
#include "dialogue/obj_writer.h"
#include "runtime/api.h"
#include "shell/items.h"
#include "shell/legacy_items.h"

namespace qm {

namespace {

namespace vk = rt::vk;
constexpr int kZ = vk::key('z'), kX = vk::key('x');
constexpr int kPerPage = 4;

bool pressed(int key) { return rt::keyboard_check_pressed(key); }

BattleRow older_row(const char* key, std::vector<SlotRow> slots) {
    BattleRow r;
    r.key = key;
    r.slots = std::move(slots);
    return r;
}

// The bullets of the older Mad Hatter and Yeast Worm attacks.
constexpr const char* kOlderBullets[] = {
    "obj_hatter_teeth",         "obj_hatter_hat",           "obj_hatter_hat_input",
    "obj_worm_fish_left",       "obj_worm_fish_left_input", "obj_worm_fish_right",
    "obj_worm_fish_right_input", "obj_worm_fish_left_drop", "obj_worm_fish_right_drop",
    "obj_worm_dropping",        "obj_worm_fish_leftright_input"};

// The carried items are packed from slot 0: the count is the first empty slot.
int carried() {
    // Anything behind a gap would not be counted, so the menu relies on the packing.
    int n = 0;
    while (n < kSlots && global.item[n] != 0) ++n;
    return n;
}

void attack_with_one_of(const obj_monster& m) { attack_run_number(rt::choose({m.atk1, m.atk2, m.atk3})); }

}  // namespace

// Returns null for a key that is not in the table. The table is static, so a returned pointer
// stays valid after the call.
const BattleRow* older_battle_row(const std::string& key) {
    static const std::vector<BattleRow> rows = {
        older_row("Hat", {slot_row(1, 296, 120, "Mad Hatter", 40, 4, 2, 2, 2)}),
        older_row("Hat and Worm", {slot_row(1, 200, 120, "Mad Hatter", 40, 4, 2, 2, 2),
                                   slot_row(2, 392, 120, "Yeast Worm", 30, 3, 1, 3, 2)}),
        older_row("Bramkin Teach", {slot_row(1, 320, 110, "Bramkin", 999, 20, 20, -1, 1)}),
    };
    for (const BattleRow& r : rows)
        if (r.key == key) return &r;
    return nullptr;
}

void obj_battlecontroller_::onCreate() {
    // The base setup runs first so that the values set below have the last word.
    obj_battlecontroller::onCreate();
    trait = "PURPLE";
    // Sparing here counts toward no route.
    nonboss_spare = 0;
    // The older item use opens its box where the action text stands.
    global.idealborder[0] = 42;
    global.idealborder[2] = 245;
}

void obj_battlecontroller_::startFight() {
    if (obj_border* box = the_border()) box->x1n = 240;
    rt::instance_create<obj_attackbar_purple>(320, 320);
    rt::instance_create<obj_aim_purple>(240, 256);
}

// Returns false without changing the stage when slot 0 is empty, which by the packing means that
// nothing is carried.
bool obj_battlecontroller_::openItems() {
    if (global.item[0] == 0) return false;
    if (obj_heartchooser* heart = the_heart_chooser()) heart->menuselect[3] = 0;
    item_page = 0;
    stage = 3;
    placeItemHeart(0);
    return true;
}

// Lays a page out as two columns and two rows, filled row by row. Index 7 is place 3 on its page,
// so the heart goes to x 302 in row 1.
void obj_battlecontroller_::placeItemHeart(int index) {
    const int onPage = index % kPerPage;
    placeHeart(42 + 260 * (onPage % 2), heartRowY(onPage / 2));
}

void obj_battlecontroller_::stageItems() {
    obj_heartchooser* heart = the_heart_chooser();
    const int count = carried();
    // Also protects the clamp below, whose upper bound would be -1 with no items.
    if (!heart || count == 0) return;
    int k = std::clamp(int(heart->menuselect[3]), 0, count - 1);
    const int was = k;
    // Left and right step through the whole list and wrap round, while up and down move one row
    // and stop at the ends. With 5 items, right from index 4 gives 0, but down from index 3 does
    // nothing, since 5 is not below 5.
    if (pressed(vk::left)) k = k > 0 ? k - 1 : count - 1;
    if (pressed(vk::right)) k = k + 1 < count ? k + 1 : 0;
    if (pressed(vk::up) && k >= 2) k -= 2;
    if (pressed(vk::down) && k + 2 < count) k += 2;
    if (k != was) play_sfx("snd_squeak");
    heart->menuselect[3] = k;
    // Integer division: indices 0 to 3 give page 0, and 4 to 7 give page 1.
    item_page = double(k / kPerPage);
    placeItemHeart(k);
    if (pressed(kZ)) {
        global.msc = 0;
        global.typer = 1;
        scr_itemuseb(k, global.item[k]);
        beginActionText(2);
        clear_confirm_keys();
        // Returns at once so that a cancel pressed in the same step cannot take the menu back to
        // the buttons after the item is used.
        return;
    }
    if (pressed(kX)) backToButtons();
}

void obj_battlecontroller_::drawItems() {
    rt::draw_set_font(fnt("fnt_main"));
    rt::draw_set_color(rt::c_white);
    const int first = int(item_page) * kPerPage;
    for (int i = 0; i < kPerPage && first + i < kSlots; ++i) {
        const double id = global.item[first + i];
        if (id == 0) continue;
        rt::draw_text(49 + 260 * (i % 2), rowY(i / 2), std::string("    * ") + box_item_name(id));
    }
    // The 0 is part of the text and the page number is appended to it, so the first page reads
    // "PAGE 01".
    std::string page = "    PAGE 0";
    page += string_num(item_page + 1);
    rt::draw_text(49, rowY(2), page);
}

void obj_battlecontroller_::actChosen(int k) {
    obj_heartchooser* heart = the_heart_chooser();
    obj_monster* target = heart ? monster_slot(int(heart->menuselect[1])) : nullptr;
    if (!target) return;
    if (k == target->act_tospare) count_toward_spare(*target);
    rt::event_user(*target, 10);
    beginActionText(1);
    global.msc = 0;
    global.typer = 1;
    // Read after the target has handled event 10, so any text that the event writes into msg_act
    // is what gets shown.
    global.msg[0] = target->msg_act[size_t(k)];
    battle_writer(42, 245);
    clear_confirm_keys();
}

// The speech ends at a closing page end; a turn in which nobody speaks at
// all goes on too, or the battle would stand still.
bool obj_battlecontroller_::speechDone() const {
    // Writers already marked destroyed do not count. One live writer with halt 2 is enough to
    // finish the speech, even if others are still typing.
    bool any = false;
    for (OBJ_WRITER* w : rt::engine().all<OBJ_WRITER>()) {
        if (w->destroyed()) continue;
        any = true;
        if (w->halt == 2) return true;
    }
    return !any;
}

void obj_battlecontroller_::chooseAttack() {
    const long before = attacks_run();
    const std::string& key = global.battlename;
    if (key == "Bramkin Teach") {
        lessonTurn();
    } else if (key == "Hat and Worm") {
        // Here every filled slot attacks in the same turn, each with its own random pick; in the
        // battles handled by the last branch only slot 1 does.
        for (int n = 1; n <= 3; ++n)
            if (obj_monster* m = monster_slot(n)) attack_with_one_of(*m);
    } else if (obj_monster* one = monster_slot(1)) {
        attack_with_one_of(*one);
    }
    if (attacks_run() == before) turnEnd();
}

// The lesson's turns run Bramkin's attacks in order, the third from then
// on (its steps rewrite them as it goes); each turn lasts five seconds
// unless a step ends it sooner.
void obj_battlecontroller_::lessonTurn() {
    obj_monster* bramkin = monster_slot(1);
    if (!bramkin) return;
    const double steps[] = {bramkin->atk1, bramkin->atk2, bramkin->atk3};
    // The index stops at 2, so lesson turns 0, 1, 2, 3 run atk1, atk2, atk3, atk3.
    attack_run_number(steps[int(std::min(lesson_turn, 2.0))]);
    lesson_turn += 1;
    // Counted in steps: at a room speed of 30 this is 150. When it fires, the base onAlarm ends
    // the turn, provided the stage is still 8.
    alarm[0] = int(5 * rt::room_speed());
}

void obj_battlecontroller_::turnEnd() {
    obj_battlecontroller::turnEnd();
    // The base turnEnd does not clear these by name, so they are removed here before the next
    // menu.
    for (const char* bullet : kOlderBullets) destroy_all_named(bullet);
    // lesson_turn was already raised when the attack was chosen, so it counts the turn just ended.
    if (global.battlename == "Bramkin Teach" && lesson_turn >= kLessonTurns) leave();
}

// The lesson led on to a room of the older game, which this game lacks.
double obj_battlecontroller_::leaveTo() const {
    if (global.battlename != "Bramkin Teach") return global.nextroom;
    std::fprintf(stderr, "battle: the lesson's room_quietruins2 is not in this game; back to room %s\n",
                 string_num(global.nextroom).c_str());
    return global.nextroom;
}

void obj_battlecontroller_::onRoomEnd() {
    // A copy is needed, because the global is emptied before traceEnd reports the key.
    const std::string key = global.battlename;
    global.inbattle = 1;
    global.nextpos = "Battle";
    global.battlename = "";
    if (outcome.empty()) outcome = "won";
    traceEnd(key);
}

}  // namespace qm
