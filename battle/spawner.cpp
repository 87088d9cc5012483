/*
 * Builds a whole battle inside one onCreate and then destroys itself. It first creates the parts
 * common to every battle, then looks up the row for global.battlename, trying the older table
 * before the one of global.area, and passes it to apply. The controller must exist before apply
 * runs, because apply and startTutorial use the_controller() without a null test. apply creates
 * the monsters, fills them from the row and sets the music and background; a tutorial row then
 * takes some of this away again.
 */
#include "battle/spawner.h"

#include <iostream>

#include "battle/battle_table.h"
#include "battle/border.h"
#include "battle/buttons.h"
#include "battle/controller.h"
#include "battle/legacy_controller.h"
#include "battle/legacy_monster.h"
#include "battle/monster_slot.h"
#include "battle/named.h"
#include "core/globals.h"
#include "core/scripts.h"
#include "core/strings.h"
#include "runtime/api.h"

namespace qm {

namespace {

// The older monsters share one class and carry their slot number; the others have a class for each
// slot, and any n besides 2 and 3 gives the first.
obj_monster* create_slot(int n, double x, double y, bool older) {
    if (older) {
        auto* m = rt::instance_create<obj_monster_main>(x, y);
        m->slot = n;
        return m;
    }
    if (n == 2) return rt::instance_create<obj_monster2>(x, y);
    if (n == 3) return rt::instance_create<obj_monster3>(x, y);
    return rt::instance_create<obj_monster1>(x, y);
}

void start_music(const std::string& name) {
    int m = snd(name);
    // A negative index means there is no such sound. A tune that is already playing runs on
    // instead of starting over.
    if (m >= 0 && !rt::audio_is_playing(m)) rt::audio_play_sound(m, 10, true);
}

}  // namespace

void obj_battlespawner::onCreate() {
    visible = false;
    auto* bg = rt::instance_create<obj_battlebg>(16, 9);
    rt::instance_create<obj_ftbutton>(30, 432);
    rt::instance_create<obj_atbutton>(186, 432);
    rt::instance_create<obj_itmbutton>(344, 432);
    rt::instance_create<obj_mercbutton>(501, 432);
    rt::instance_create<obj_heartchooser>(38, 445);
    rt::instance_create<obj_border>(0, 0);
    // The older battles' keys are the older controller's own.
    const BattleRow* older = older_battle_row(global.battlename);
    obj_battlecontroller* controller = older ? rt::instance_create<obj_battlecontroller_>(0, 0)
                                             : rt::instance_create<obj_battlecontroller>(0, 0);

    // Only the slots of this battle are paid at its victory.
    for (long i = 0; i < 3; ++i) global.goldreward[i] = global.xpreward[i] = 0;
    rt::engine().trace.emit("battle", {{"key", global.battlename}});

    const BattleRow* row = older;
    if (older) {
        bg->sprite_index = spr("spr_battle_bg_mines");
    } else if (global.area == 0) {
        bg->sprite_index = spr("spr_battle_bg_mines");
        row = battle_row(0, global.battlename);
    } else if (global.area == 1) {
        bg->sprite_index = spr("spr_battle_bg_forest");
        row = battle_row(1, global.battlename);
    }
    // An area other than 0 and 1 leaves row null as well, so it ends in the same way back as an
    // unknown key.
    if (row) {
        apply(*row);
    } else {
        std::cerr << "battle: no battle \"" << global.battlename << "\" in chapter " << string_num(global.area)
                  << "; back to room " << string_num(global.nextroom) << "\n";
        controller->outcome = "fled";
        controller->stage = 11;
        rt::room_goto(int(global.nextroom));
    }
    destroy();
}

void obj_battlespawner::apply(const BattleRow& row) {
    obj_battlecontroller* c = the_controller();
    if (row.bossBattle) c->nonboss_spare = 0;
    if (row.silentAfterActions) c->plains = {1, 0, 0, 0};
    if (!row.keeper.empty()) create_named(row.keeper, 0, 0);

    std::vector<obj_monster*> slots;
    // Compares addresses, not keys, so row must be the table's own entry; a copy would be taken
    // for a newer battle.
    const bool older = older_battle_row(row.key) == &row;
    // All slots, and the afterSlots extra, exist before any monster is filled in, so the user
    // events below can already find them. slots[i] belongs to row.slots[i], so the order must be
    // kept.
    for (const SlotRow& s : row.slots) slots.push_back(create_slot(s.slot, s.x, s.y, older));
    if (!row.afterSlots.empty()) create_named(row.afterSlots, row.afterX, row.afterY);
    // A negative flag means the row sets none; flag 0 is a real index.
    if (row.flag >= 0) global.flag[row.flag] = row.flagValue;

    for (size_t i = 0; i < slots.size(); ++i) {
        const SlotRow& s = row.slots[i];
        obj_monster& m = *slots[i];
        m.name = s.name;
        m.hp = m.hpm = s.hp;
        m.atk = s.atk;
        m.def = s.def;
        m.tospare = 0;
        m.act_tospare = s.act_tospare;
        m.times = s.times;
        // A 0 in the row keeps the value the monster set for itself.
        if (s.boss != 0) m.boss = s.boss;
        m.triple_visible = s.triple_visible;
        // Must come after the assignments, so that the monster's user event sees the row's values
        // rather than its defaults.
        rt::event_user(m, 0);
    }

    std::string music = row.music;
    // "theme" is no sound name but a request for the usual battle tune, chosen by the route.
    if (music == "theme") music = global.genocide == 1 ? "mus_genobattle" : "mus_battle";
    if (!music.empty()) start_music(music);

    switch (row.background) {
        // Keeps the background that onCreate already made; the other cases remove it.
        case Background::Chapter: break;
        case Background::Boss:
            rt::instance_create<obj_battlebossbg>(0, 0);
            rt::instance_destroy_all<obj_battlebg>();
            break;
        case Background::Railway:
            rt::instance_destroy_all<obj_battlebg>();
            create_named("obj_railway_battlebg", 0, 0);
            break;
        case Background::None: rt::instance_destroy_all<obj_battlebg>(); break;
    }
    // Last, because it replaces what was built before: the buttons and background go, and the
    // stage changes.
    if (row.tutorial) startTutorial();
}

void obj_battlespawner::startTutorial() {
    global.msc = 0;
    global.typer = 6;
    global.msg[0] = "吃 我 一 招 ^1, 人 类 !";
    // Her letters are black: without her bubble behind them nothing shows.
    if (obj_monster* enemy = monster_slot(1))
        if (rt::GameObject* bubble = enemy->bubble()) bubble->visible = true;
    // The writer is given only a position, so the text and typer are put into the globals before
    // this call.
    battle_writer(415, 125);
    the_controller()->stage = 7;
    rt::instance_destroy_all<par_battlebutton>();
    rt::instance_destroy_all<obj_battlebg>();
    script_execute("scr_bramkintut_setup");
    create_named("obj_bramkintut_ev", 0, 0);
    create_named("obj_bramkintut_hud", 0, 0);
}

}  // namespace qm
