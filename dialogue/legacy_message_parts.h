// The older message table's families (legacy_messages_*.cpp) and its words.
#pragma once

#include <string>
#include <vector>

namespace qm {

class OBJ_WRITER;

// The pages of a text of the older table's file; empty when it has none.
const std::vector<std::string>& older_pages(const std::string& name);
const std::string& older_line(const std::string& name, size_t i = 0);

// The older battle menu (legacy_messages_battle.cpp).
void older_monster_rows();          // 3
void older_monster_hp_rows();       // 7
void older_item_rows(int first);    // 9, 10
void older_act_list(int id);        // 1001-1011

// The storage box, the save point and the purchase (legacy_messages_box.cpp).
void older_save_line();             // 15
void older_box_which();             // 31
void older_box_open();              // 32
void older_purchase_offer(OBJ_WRITER& w);   // 2001
void older_purchase(OBJ_WRITER& w);         // 2002

}  // namespace qm
