// The older item scripts: the item check of the older message table, the
// older item use of battle and overworld, and equipping. The older items
// go by the storage box's names (a Spider Donut is 7, the Ghost Fruit 9);
// 201 to 205 are phone contacts.
#pragma once

namespace qm {

// The caller's `haveit`: 1 when `id` is in one of the eight inventory slots.
double scr_itemcheck(double id);

// Uses the item `id` held in inventory slot `slot`, with its text box: food
// heals and is eaten, the Burnt Pan is thrown and kept, armour and weapon are
// equipped, a contact is called. A slot outside 0 to 7 or an unknown id does
// nothing.
void scr_itemuseb(double slot, double id);
// The overworld's twin: four foods only get a remark and stay carried, and
// no food line is left to chance.
void scr_itemuse(double slot, double id);

// Puts the worn armour (the held weapon) into `slot` and wears (holds) `id`.
void scr_armoreq(double slot, double id);
void scr_weaponeq(double slot, double id);

}  // namespace qm
