// The drink stands. The juice seller in the mines gives three orange
// juices away (flag 500 counts them down from 3, flag 501 remembers the
// greeting); the water seller in the forest has one water (flag 502 while
// it has it, flag 503 once the player has answered its offer). Both are
// free: the price checked is 0 G.
#include "core/globals.h"
#include "core/helpers.h"
#include "dialogue/message_table.h"
#include "dialogue/message_texts.h"
#include "dialogue/obj_writer.h"
#include "shell/items.h"

namespace qm {

namespace {

constexpr double kJuice = 1, kWater = 6, kPrice = 0;

}  // namespace

bool message_give(OBJ_WRITER& w, double item, double price) {
    if (w.afford != 1 || w.doak != 0) return false;
    w.doak = 1;
    w.noroom = scr_itemget(item);
    if (w.noroom != 0) return false;
    global.gold -= price;
    return true;
}

void message_juice_talk(OBJ_WRITER& w) {
    w.doak = 0;
    w.noroom = 0;
    if (global.flag[501] == 0) {
        global.flag[501] = 1;
        write_pages(message_pages("juice.greeting"));
    } else if (global.flag[500] == 3) {
        write_pages(message_pages("juice.again"));
    } else if (global.flag[500] == 2) {
        write_pages(message_pages("juice.more"));
    } else if (global.flag[500] == 1) {
        write_pages(message_pages("juice.onemore"));
    } else {
        write_pages(message_pages("juice.gone"));
    }
}

void message_juice_answer(OBJ_WRITER& w) {
    w.afford = scr_cost(kPrice);
    if (global.choice == 1) {
        write_pages(message_pages("juice.no"));
        return;
    }
    if (global.choice != 0) return;
    if (w.afford != 1) {
        write_pages(message_pages("stand.poor"));
        return;
    }
    if (w.doak == 0) {
        message_give(w, kJuice, kPrice);
        global.flag[500] -= 1;  // a full bag costs a juice all the same
    }
    write_pages(message_pages(w.noroom == 0 ? "juice.thanks" : "juice.full"));
}

void message_water_talk(OBJ_WRITER& w) {
    w.doak = 0;
    w.noroom = 0;
    if (global.flag[503] == 0)
        write_pages(message_pages("water.greeting"));
    else if (global.flag[502] == 0)
        write_pages(message_pages("water.gone"));
    else
        write_pages(message_pages("water.offer"));
}

void message_water_answer(OBJ_WRITER& w) {
    w.afford = scr_cost(kPrice);
    global.flag[503] = 1;
    if (global.choice == 1) {
        write_pages(message_pages("water.no"));
        return;
    }
    if (global.choice != 0) return;
    if (w.afford != 1) {
        write_pages(message_pages("stand.poor"));
        return;
    }
    if (message_give(w, kWater, kPrice)) global.flag[502] = 0;
    write_pages(message_pages(w.noroom == 0 ? "water.sold" : "water.full"));
}

}  // namespace qm
