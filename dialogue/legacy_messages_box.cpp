// The older table's save line (15), its storage box with a second question,
// put in or take out (30 asks, 31 asks again, 32 opens), and the older first
// area's one purchase, a spider donut (2001 asks, 2002 sells).
#include "core/globals.h"
#include "core/helpers.h"
#include "dialogue/legacy_message_parts.h"
#include "dialogue/links.h"
#include "dialogue/message_table.h"
#include "dialogue/message_texts.h"
#include "dialogue/obj_writer.h"

namespace qm {

namespace {

constexpr double kLaterPlot = 9;
constexpr double kDonut = 7, kDonutPrice = 7;

}  // namespace

void older_save_line() { write_pages(older_pages(global.plot >= kLaterPlot ? "save.later" : "save.line")); }

void older_box_which() {
    StorageBoxLink* box = find_link<StorageBoxLink>("obj_chest");
    if (!box) {
        write_pages(message_pages("close"));
        return;
    }
    if (global.choice == 0) {
        write_pages(older_pages("box.which"));
        return;
    }
    box->linkSetChest("OFF");
    write_pages(message_pages("box.answer"));
}

// Either answer opens the box: both columns show, whichever way the items go.
void older_box_open() {
    StorageBoxLink* box = find_link<StorageBoxLink>("obj_chest");
    if (!box) {
        write_pages(message_pages("close"));
        return;
    }
    box->linkSetChest("ON_1");
    write_pages(message_pages("box.answer"));
}

void older_purchase_offer(OBJ_WRITER& w) {
    w.doak = 0;
    w.noroom = 0;
    write_pages(older_pages("buy.offer"));
}

void older_purchase(OBJ_WRITER& w) {
    w.afford = scr_cost(kDonutPrice);
    if (global.choice == 1) {
        write_pages(older_pages("buy.no"));
        return;
    }
    if (global.choice != 0) return;
    if (w.afford != 1) {
        write_pages(older_pages("buy.poor"));
        return;
    }
    message_give(w, kDonut, kDonutPrice);
    write_pages(older_pages(w.noroom == 0 ? "buy.thanks" : "buy.full"));
}

}  // namespace qm
