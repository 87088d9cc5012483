#include "dialogue/legacy_messages.h"

#include <cmath>
#include <string>

#include "core/globals.h"
#include "core/strings.h"
#include "dialogue/message_table.h"
#include "dialogue/message_texts.h"
#include "dialogue/text_file.h"
#include "runtime/api.h"

namespace qm {

namespace {

constexpr double kMaxedOut = 9990;
constexpr size_t kItemColumn = 14;  // characters from one item of a row to the next

const TextNeed kNeeded[] = {
    {"test.pages", 2}, {"test.battle", 1},
    {"items.row", 1}, {"monster.row", 1},
    {"hp.regained", 1}, {"hp.maxed", 1},
    {"flee.lines", 3},
    {"phone.1501", 2}, {"phone.1502", 2}, {"phone.1503", 2}, {"phone.1504", 2},
    {"phone.1505", 2}, {"phone.1506", 1}, {"phone.1507", 1},
    {"battle.3002", 1}, {"battle.3003", 1}, {"battle.3004", 1},
    {"battle.3005", 1}, {"battle.3006", 1}, {"battle.3007", 1},
};

TextMap& texts() {
    static TextMap t;
    return t;
}

const std::vector<std::string>& pages(const std::string& name) {
    static const std::vector<std::string> none;
    auto it = texts().find(name);
    return it == texts().end() ? none : it->second;
}

const std::string& line(const std::string& name, size_t i = 0) {
    static const std::string none;
    const auto& p = pages(name);
    return i < p.size() ? p[i] : none;
}

// Two items a row, four slots from `first`; empty slots are left out.
void item_rows(int first) {
    std::string text, row;
    int inRow = 0;
    for (int slot = first; slot < first + 4; ++slot) {
        const std::string& name = global.itemname[slot];
        if (name.empty()) continue;
        std::string cell = fill_field(line("items.row"), "{item}", name);
        if (inRow == 1) row += std::string(kItemColumn > row.size() ? kItemColumn - row.size() : 1, ' ');
        row += cell;
        if (++inRow == 2) {
            text += (text.empty() ? "" : "&") + row;
            row.clear();
            inRow = 0;
        }
    }
    if (!row.empty()) text += (text.empty() ? "" : "&") + row;
    global.msg[0] = text;
    global.msg[1] = "%%%";
}

// The monsters of the battle, one a line; empty entries are left out.
void monster_rows() {
    std::string text;
    for (long i = 0; i < long(global.monstername.size()); ++i) {
        if (global.monstername[i].empty()) continue;
        // Appended in two steps: GCC 12 at -O3 warns falsely on "literal" + temporary.
        if (!text.empty()) text += '&';
        text += fill_field(line("monster.row"), "{monster}", global.monstername[i]);
    }
    global.msg[0] = text;
    global.msg[1] = "%%%";
}

void hp_line() {
    const double hp = global.item[8];  // the healing script's scratch
    global.msg[0] += hp >= kMaxedOut ? line("hp.maxed") : fill_field(line("hp.regained"), "{hp}", string_num(hp));
}

void flee_line() {
    const double r = std::round(rt::random(20));
    global.msg[0] = line("flee.lines", r <= 1 ? 0 : r == 2 ? 1 : 2);
}

}  // namespace

void SCR_TEXTs(OBJ_WRITER&, double msc) {
    if (msc != std::floor(msc)) return;
    const int id = int(msc);
    switch (id) {
        case 1: case 2: write_pages_ended(pages(id == 1 ? "test.pages" : "test.battle")); break;
        case 3: monster_rows(); break;
        case 9: item_rows(0); break;
        case 10: item_rows(4); break;
        case 11: hp_line(); break;
        case 14: flee_line(); break;
        case 9999: message_testlines(); break;
        default:
            if (id >= 1501 && id <= 1507) write_pages_ended(pages(std::string("phone.").append(std::to_string(id))));
            if (id >= 3002 && id <= 3007) write_pages_ended(pages(std::string("battle.").append(std::to_string(id))));
            break;
    }
}

bool load_older_messages(const std::string& path, std::string& error) {
    return read_text_file(path, "older message text", kNeeded, nullptr, texts(), error);
}

}  // namespace qm
