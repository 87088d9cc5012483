// Messages that no object of the game asks for: the test pages (1, 2), the
// healing line (11), throwing an item away (12), the flee lines (14) and
// the debug reader of "testlines.txt" (9999).
#include <cmath>
#include <string>

#include "core/globals.h"
#include "core/strings.h"
#include "dialogue/links.h"
#include "dialogue/message_table.h"
#include "dialogue/message_texts.h"
#include "runtime/api.h"
#include "runtime/utf8.h"

namespace qm {

namespace {

constexpr int kMostTestLines = 98;
constexpr size_t kLongestTestLine = 200;  // characters

const std::string& alternative(const char* name, size_t i) {
    static const std::string none;
    const auto& pages = message_pages(name);
    return i < pages.size() ? pages[i] : none;
}

}  // namespace

void message_test_pages(double msc) {
    write_pages_ended(message_pages(msc == 1 ? "test.pages" : "test.battle"));
}

void message_hp_line() {
    const double hp = global.item[8];  // the healing script's scratch
    global.msg[0] += hp >= 999 ? alternative("hp.maxed", 0)
                               : fill_field(alternative("hp.regained", 0), "{hp}", string_num(hp));
}

void message_throw_away() {
    MenuLink* menu = find_link<MenuLink>("obj_CMenu");
    const long slot = menu ? long(menu->linkItemprev()) - 1 : -1;
    if (slot < 0 || size_t(slot) >= global.itemname.size()) {
        write_pages(message_pages("close"));
        return;
    }
    const double r = std::round(rt::random(14));
    global.msg[0] = fill_field(alternative("throw.lines", r <= 4 ? size_t(r) : 5), "{item}", global.itemname[slot]);
}

void message_flee_line() {
    const double r = std::round(rt::random(20));
    global.msg[0] = alternative("flee.lines", r <= 1 ? 0 : r == 2 ? 1 : r == 3 ? 2 : 3);
}

// One page a line, each line carrying its own page end.
void message_testlines() {
    const auto lines = rt::engine().files.readLines("testlines.txt");
    if (!lines) {
        write_pages(message_pages("testlines.missing"));
        global.msg[1] = "%%%";
        return;
    }
    int n = 0;
    for (const std::string& line : *lines) {
        if (n == kMostTestLines) break;
        std::u32string chars = rt::utf8_decode(line);
        while (!chars.empty() && (chars.back() == U'\r' || chars.back() == U'\n')) chars.pop_back();
        if (chars.size() > kLongestTestLine) chars.resize(kLongestTestLine);
        global.msg[n++] = rt::utf8_encode(chars);
    }
    global.msg[n] = "%%%";
}

}  // namespace qm
