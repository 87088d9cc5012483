/*
 * Holds the monster records and the small helpers that their hooks share. The list is built on
 * first use and stays unchanged afterwards, so the pointers monster_record() gives out remain
 * valid.
 */
#include "battle/roster.h"

#include "battle/controller.h"
#include "battle/monster_slot.h"
#include "core/globals.h"
#include "runtime/api.h"

namespace qm {

const std::vector<MonsterRecord>& monster_roster() {
    static const std::vector<MonsterRecord> roster = [] {
        std::vector<MonsterRecord> r;
        add_mines_monsters(r);
        add_forest_monsters(r);
        add_ghost_monsters(r);
        return r;
    }();
    return roster;
}

const MonsterRecord* monster_record(const std::string& name) {
    for (const MonsterRecord& r : monster_roster())
        if (r.name == name) return &r;
    return nullptr;
}

void set_greeting(const std::string& text) {
    if (obj_battlecontroller* c = the_controller()) c->msg_greet = text;
}

std::string one_of(std::initializer_list<const char*> lines) { return rt::choose(lines); }

void set_plain(obj_monster& m, const std::string& line) {
    for (size_t k = 1; k <= 6; ++k) m.msg_plain[k] = line;
}

bool count_toward_spare(obj_monster& m) {
    // With times at 3, tospare goes 1, 2, then 3 with spared set; at the default of 1 the first
    // call already does it.
    if (m.tospare + 1 < m.times) {
        m.tospare += 1;
        return false;
    }
    m.tospare = m.times;
    m.spared = 1;
    return true;
}

bool on_killing_route() { return global.genocide == 1; }

}  // namespace qm
