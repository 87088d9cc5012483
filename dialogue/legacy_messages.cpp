/*
 * Turns an older message id into pages in global.msg. load_older_messages() fills one shared map,
 * which older_pages() and older_line() read for this table and for the battle and box helpers. It
 * has to run first, because a lookup in an unfilled map yields empty pages instead of an error.
 * SCR_TEXTs() then picks by id: single ids go to their own helper, while ranges build a text name
 * from the id.
 */
#include "dialogue/legacy_messages.h"

#include <cmath>
#include <string>

#include "core/globals.h"
#include "core/strings.h"
#include "dialogue/legacy_message_parts.h"
#include "dialogue/message_table.h"
#include "dialogue/message_texts.h"
#include "dialogue/text_file.h"
#include "runtime/api.h"

namespace qm {

namespace {

constexpr double kMaxedOut = 9990;

// The plain pages of the older first area, by id range, each id a text of its own ("area.200").
struct AreaRange {
    int first, last;
};
// Both ends are included. An id added to a range also needs its "area." entry in kNeeded, which
// lists the texts and page counts handed to the loader.
constexpr AreaRange kAreaTexts[] = {{200, 223}, {500, 532}, {666, 674}};

bool area_text(int id) {
    for (const AreaRange& r : kAreaTexts)
        if (id >= r.first && id <= r.last) return true;
    return false;
}

// Every text the table asks for, with its number of pages.
const TextNeed kNeeded[] = {
    {"test.pages", 2}, {"test.battle", 1}, {"monster.row", 1}, {"monster.hp.row", 1}, {"items.row", 1},
    {"keep.item", 1}, {"save.line", 1}, {"save.later", 1}, {"box.which", 3}, {"buy.offer", 2},
    {"buy.thanks", 1}, {"buy.full", 1}, {"buy.poor", 1}, {"buy.no", 1}, {"hp.regained", 1}, {"hp.maxed", 1},
    {"flee.lines", 3}, {"phone.1501", 2}, {"phone.1502", 2}, {"phone.1503", 2}, {"phone.1504", 2},
    {"phone.1505", 2}, {"phone.1506", 1}, {"phone.1507", 1}, {"battle.3002", 1}, {"battle.3003", 1},
    {"battle.3004", 1}, {"battle.3005", 1}, {"battle.3006", 1}, {"battle.3007", 1}, {"act.row", 1},
    // the ACT lists
    {"act.1001", 3}, {"act.1002", 2}, {"act.1003", 3}, {"act.1004", 3}, {"act.1005", 3}, {"act.1006", 3},
    {"act.1007", 3}, {"act.1008", 4}, {"act.1009", 3}, {"act.1010", 6}, {"act.1011", 2},
    // the older first area
    {"area.200", 3}, {"area.201", 2}, {"area.202", 2}, {"area.203", 1}, {"area.204", 1}, {"area.205", 2},
    {"area.206", 1}, {"area.207", 1}, {"area.208", 2}, {"area.209", 1}, {"area.210", 2}, {"area.211", 2},
    {"area.212", 1}, {"area.213", 1}, {"area.214", 2}, {"area.215", 1}, {"area.216", 2}, {"area.217", 1},
    {"area.218", 1}, {"area.219", 2}, {"area.220", 2}, {"area.221", 1}, {"area.222", 2}, {"area.223", 2},
    {"area.500", 1}, {"area.501", 1}, {"area.502", 1}, {"area.503", 1}, {"area.504", 1}, {"area.505", 1},
    {"area.506", 1}, {"area.507", 1}, {"area.508", 1}, {"area.509", 1}, {"area.510", 1}, {"area.511", 1},
    {"area.512", 1}, {"area.513", 1}, {"area.514", 1}, {"area.515", 1}, {"area.516", 1}, {"area.517", 1},
    {"area.518", 1}, {"area.519", 1}, {"area.520", 1}, {"area.521", 1}, {"area.522", 1}, {"area.523", 1},
    {"area.524", 1}, {"area.525", 1}, {"area.526", 1}, {"area.527", 1}, {"area.528", 1}, {"area.529", 1},
    {"area.530", 1}, {"area.531", 1}, {"area.532", 1}, {"area.666", 1}, {"area.667", 1}, {"area.668", 1},
    {"area.669", 1}, {"area.670", 1}, {"area.671", 1}, {"area.672", 1}, {"area.673", 1}, {"area.674", 1},
};

// Built on first use, so the loader and the lookups share one map whatever the order of static
// initialisation.
TextMap& texts() {
    static TextMap t;
    return t;
}

// The line is appended, so whatever entry 0 already holds stays in front of it. A value of 9989 is
// shown as a number, while 9990 picks the maxed-out line.
void hp_line() {
    const double hp = global.item[8];  // the healing script's scratch
    global.msg[0] += hp >= kMaxedOut ? older_line("hp.maxed") : fill_field(older_line("hp.regained"), "{hp}", string_num(hp));
}

void flee_line() {
    // With an even draw over 0 to 20, anything below 1.5 rounds to 0 or 1 and gives the first line
    // (7.5%), 1.5 up to 2.5 gives the second (5%), and the rest gives the third.
    const double r = std::round(rt::random(20));
    // Only entry 0 is replaced; no end page is written after it.
    global.msg[0] = older_line("flee.lines", r <= 1 ? 0 : r == 2 ? 1 : 2);
}

std::string named(const char* family, int id) { return std::string(family).append(std::to_string(id)); }

}  // namespace

// An unknown name gives a shared empty list. It is static so that the returned reference stays
// valid after the call.
const std::vector<std::string>& older_pages(const std::string& name) {
    static const std::vector<std::string> none;
    auto it = texts().find(name);
    return it == texts().end() ? none : it->second;
}

// An index past the last page gives an empty string, so callers need no size check of their own.
const std::string& older_line(const std::string& name, size_t i) {
    static const std::string none;
    const auto& p = older_pages(name);
    return i < p.size() ? p[i] : none;
}

void SCR_TEXTs(OBJ_WRITER& w, double msc) {
    // Ids with a fraction are dropped before the cast; otherwise 1.5 would be cut to 1 and show
    // that message.
    if (msc != std::floor(msc)) return;
    const int id = int(msc);
    switch (id) {
        case 1: case 2: write_pages_ended(older_pages(id == 1 ? "test.pages" : "test.battle")); break;
        case 3: older_monster_rows(); break;
        case 7: older_monster_hp_rows(); break;
        // The argument is the first zero-based slot: 9 covers slots 0 to 3 and 10 covers 4 to 7.
        case 9: older_item_rows(0); break;
        case 10: older_item_rows(4); break;
        case 11: hp_line(); break;
        case 12: message_throw_away(); break;
        case 13: write_pages_ended(older_pages("keep.item")); break;
        case 14: flee_line(); break;
        case 15: older_save_line(); break;
        case 16: case 17: case 18: case 19: message_box_item(msc); break;
        case 30: message_box_question(); break;
        case 31: older_box_which(); break;
        case 32: older_box_open(); break;
        case 2001: older_purchase_offer(w); break;
        case 2002: older_purchase(w); break;
        case 9999: message_testlines(); break;
        // The ranges do not overlap, so at most one of these tests acts: 1503, for example, writes
        // "phone.1503". A new range has to stay clear of the others, or the later write would
        // follow the earlier one.
        default:
            if (area_text(id)) write_pages_ended(older_pages(named("area.", id)));
            if (id >= 1001 && id <= 1011) older_act_list(id);
            if (id >= 1501 && id <= 1507) write_pages_ended(older_pages(named("phone.", id)));
            if (id >= 3002 && id <= 3007) write_pages_ended(older_pages(named("battle.", id)));
            break;
    }
}

bool load_older_messages(const std::string& path, std::string& error) {
    return read_text_file(path, "older message text", kNeeded, nullptr, texts(), error);
}

}  // namespace qm
