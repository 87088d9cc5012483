// Items (ids 0 to 13, 0 an empty slot): the inventory global.item[0..7] and
// the storage box global.ch_item[0..7], each filled from slot 0 without gaps
// (entry 8 is scratch), the four name tables and the descriptions.
#pragma once

#include <string>

namespace qm {

constexpr int kItemIds = 14;
constexpr int kSlots = 8;

// The name tables; null for an id outside 0 to 13.
const char* inventory_item_name(double id);  // global.itemname
const char* box_item_name(double id);        // global.ch_itemname
const char* shop_item_name(double id);       // the shopkeeper's itemname
std::string battle_item_name(double id);     // global.itemnameb; "" outside 0 to 13

// Puts `id` into the first empty inventory slot and refreshes the names.
// Returns the caller's `noroom`: 1 when all eight slots were taken and
// nothing was added, else 0.
double scr_itemget(double id);
// The same for the storage box.
double scr_ch_itemget(double id);
// Removes inventory slot `slot`: the later slots move up and slot 7 takes
// `filler`; refreshes the names.
void scr_itemshift(int slot, double filler);
void scr_ch_itemshift(int slot, double filler);

void scr_itemname();     // global.itemname[0..7] from global.item
void scr_ch_itemname();  // global.ch_itemname[0..7] from global.ch_item
void scr_itemnameb();    // global.itemnameb[0..7] from global.item
// The shopkeeper's itemname[0..3] from its stock ids item[0..3].
template <class Shopkeeper>
void scr_itemnames(Shopkeeper& keeper) {
    for (int i = 0; i < 4; ++i)
        if (const char* name = shop_item_name(keeper.item[i])) keeper.itemname[i] = name;
}

// Writes the description pages of `id` into global.msg from entry 0 (the
// last page ends "/*") and applies its effect: describing the gold coin pays
// 30 G and uses up one coin. An id outside 0 to 13 changes nothing.
void scr_itemdesc(double id);

}  // namespace qm
