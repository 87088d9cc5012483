// SCR_TEXT, the numbered messages. Each runs inside the writer that asked
// for it (its `doak`, `noroom` and `afford` are the message's scratch) and
// writes its pages into global.msg from entry 0, as many as it needs; the
// answer to a question is the message whose id follows the question's.
//   0        the caller filled global.msg itself
//   15       the save point's saying for its room
//   30-32    the storage box's question and its answer (31 answers at once)
//   40, 41   the sell-all trader's offer and the sale
//   514-517  the juice stand and the water stand
//   1, 2, 11, 12, 14, 16-19, 9999   test, item and box lines no object asks for
// An id without a message leaves global.msg as it is.
#pragma once

#include <string>
#include <vector>

namespace qm {

class OBJ_WRITER;

void SCR_TEXT(OBJ_WRITER& w, double msc);

// Writes `pages` into global.msg from entry `from` on.
void write_pages(const std::vector<std::string>& pages, int from = 0);
// Writes `pages` from entry 0 and ends the list after them.
void write_pages_ended(const std::vector<std::string>& pages);

// The messages, by family (messages_*.cpp).
void message_save_saying();
void message_box_question();
void message_box_answer();
void message_box_item(double msc);
void message_sell_offer();
void message_sale();
void message_juice_talk(OBJ_WRITER& w);
void message_juice_answer(OBJ_WRITER& w);
void message_water_talk(OBJ_WRITER& w);
void message_water_answer(OBJ_WRITER& w);
void message_test_pages(double msc);
void message_hp_line();
void message_throw_away();
void message_flee_line();
void message_testlines();

// A sale's answer gives `item` once per question (`doak`) while the writer's
// `afford` allows it, and takes `price` when it went into the bag.
bool message_give(OBJ_WRITER& w, double item, double price);

}  // namespace qm
