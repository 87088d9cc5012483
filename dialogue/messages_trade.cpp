// The storage box's question (30, answered by 31 or 32), its item lines
// (16 to 19), and the sell-all trader (40, answered by 41). A message that
// acts on the box or the trader closes the text box when it is not there.
#include <cmath>

#include "core/globals.h"
#include "core/strings.h"
#include "dialogue/links.h"
#include "dialogue/message_table.h"
#include "dialogue/message_texts.h"
#include "runtime/api.h"
#include "shell/items.h"

namespace qm {

namespace {

void close_box() { write_pages(message_pages("close")); }

const std::string& pick(const char* name, size_t i) {
    static const std::string none;
    const auto& pages = message_pages(name);
    return i < pages.size() ? pages[i] : none;
}

}  // namespace

void message_box_question() { write_pages(message_pages("box.question")); }

// The two-option cursor hands the question's answer to 31; it acts at once,
// as 32 does, so one answer opens or leaves the box.
void message_box_answer() {
    StorageBoxLink* box = find_link<StorageBoxLink>("obj_chest");
    if (!box) {
        close_box();
        return;
    }
    if (global.choice == 0) box->linkSetChest("ON_1");
    if (global.choice == 1) box->linkSetChest("OFF");
    write_pages(message_pages("box.answer"));
}

void message_box_item(double msc) {
    if (msc == 18) {
        write_pages(message_pages("box.bagfull"));
        return;
    }
    if (msc == 19) {
        write_pages(message_pages("box.full"));
        return;
    }
    scr_itemname();
    scr_ch_itemname();
    const double r = std::round(rt::random(14));
    const size_t line = r <= 12 ? 0 : r == 13 ? 1 : 2;
    global.msg[0] = pick(msc == 16 ? "box.put" : "box.take", line);
}

void message_sell_offer() {
    SellerLink* seller = find_link<SellerLink>("obj_sellitems");
    if (!seller) {
        close_box();
        return;
    }
    if (seller->linkMyGold() == 0) {
        write_pages(message_pages("sell.nothing"));
        return;
    }
    global.msg[0] = fill_field(pick("sell.offer", 0), "{gold}", string_num(seller->linkMyGold()));
}

void message_sale() {
    SellerLink* seller = find_link<SellerLink>("obj_sellitems");
    if (!seller) {
        close_box();
        return;
    }
    if (global.choice == 1) {
        write_pages(message_pages("sell.no"));
        return;
    }
    if (global.choice != 0) return;
    const double gold = seller->linkMyGold();
    global.gold += gold;
    global.msg[0] = fill_field(pick("sell.sold", 0), "{gold}", string_num(gold));
    // The carried items only: entry 8 is the inventory's scratch.
    for (int i = 0; i < kSlots && global.item[i] != 0; ++i) global.item[i] = 0;
    seller->linkSetMyGold(0);
}

}  // namespace qm
