// The older battle menu's rows: the monsters (3, and 7 with their HP), the
// carried items two to a row (9, 10) and the ACT lists (1001-1011), which
// also leave their options in the older `choices`.
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/strings.h"
#include "dialogue/legacy_message_parts.h"
#include "dialogue/message_texts.h"
#include "shell/legacy_gamestart.h"

namespace qm {

namespace {

constexpr size_t kColumn = 14;  // characters from one cell of a row to the next

// Two cells a row, rows joined by "&"; then the list's end.
void two_column_page(const std::vector<std::string>& cells) {
    std::string text;
    for (size_t i = 0; i < cells.size(); ++i) {
        if (i % 2 == 0) {
            if (!text.empty()) text += '&';
            text += cells[i];
        } else {
            const size_t used = cells[i - 1].size();
            text += std::string(kColumn > used ? kColumn - used : 1, ' ');
            text += cells[i];
        }
    }
    global.msg[0] = text;
    global.msg[1] = "%%%";
}

// One line a monster of the battle; empty entries are left out.
void monster_lines(const std::string& form) {
    std::string text;
    for (long i = 0; i < long(global.monstername.size()); ++i) {
        if (global.monstername[i].empty()) continue;
        std::string row = fill_field(form, "{monster}", global.monstername[i]);
        row = fill_field(row, "{hp}", string_num(global.monsterhp[i]));
        row = fill_field(row, "{maxhp}", string_num(global.monstermaxhp[i]));
        // Appended in two steps: GCC 12 at -O3 warns falsely on "literal" + temporary.
        if (!text.empty()) text += '&';
        text += row;
    }
    global.msg[0] = text;
    global.msg[1] = "%%%";
}

}  // namespace

void older_monster_rows() { monster_lines(older_line("monster.row")); }

void older_monster_hp_rows() { monster_lines(older_line("monster.hp.row")); }

void older_item_rows(int first) {
    std::vector<std::string> cells;
    for (int slot = first; slot < first + 4; ++slot)
        if (!global.itemname[slot].empty())
            cells.push_back(fill_field(older_line("items.row"), "{item}", global.itemname[slot]));
    two_column_page(cells);
}

void older_act_list(int id) {
    const auto& options = older_pages(std::string("act.").append(std::to_string(id)));
    std::vector<std::string> cells;
    for (size_t i = 0; i < legacy_global.choices.size(); ++i) {
        legacy_global.choices[i] = i < options.size() ? options[i] : "";
        if (i < options.size()) cells.push_back(fill_field(older_line("act.row"), "{act}", options[i]));
    }
    two_column_page(cells);
}

}  // namespace qm
