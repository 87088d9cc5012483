/*
 * Routes a message number to the function that composes it, and holds the helpers that copy page
 * lists into global.msg.
 */
#include "dialogue/message_table.h"

#include <cmath>

#include "core/globals.h"
#include "dialogue/obj_writer.h"

namespace qm {

// Pages that do not fit are dropped, and entries after the last page written keep their old text.
void write_pages(const std::vector<std::string>& pages, int from) {
    for (size_t i = 0; i < pages.size() && from + i < global.msg.size(); ++i) global.msg[long(from + i)] = pages[i];
}

void write_pages_ended(const std::vector<std::string>& pages) {
    write_pages(pages);
    // Three pages fill entries 0 to 2 and the mark goes into 3; a list as long as global.msg
    // leaves no room for it.
    if (pages.size() < global.msg.size()) global.msg[long(pages.size())] = "%%%";
}

void SCR_TEXT(OBJ_WRITER& w, double msc) {
    // Without this, int() would turn 16.5 into 16 and run that message.
    if (msc != std::floor(msc)) return;
    switch (int(msc)) {
        case 1: case 2: message_test_pages(msc); break;
        case 11: message_hp_line(); break;
        case 12: message_throw_away(); break;
        case 14: message_flee_line(); break;
        case 15: message_save_saying(); break;
        case 16: case 17: case 18: case 19: message_box_item(msc); break;
        case 30: message_box_question(); break;
        case 31: case 32: message_box_answer(); break;
        case 40: message_sell_offer(); break;
        case 41: message_sale(); break;
        case 514: message_juice_talk(w); break;
        case 515: message_juice_answer(w); break;
        case 516: message_water_talk(w); break;
        case 517: message_water_answer(w); break;
        case 9999: message_testlines(); break;
        default: break;
    }
}

}  // namespace qm
