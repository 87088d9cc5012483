/*
 * Applies the older game's item effects in two contexts, scr_itemuseb() and scr_itemuse(). Both
 * check the slot, look the id up in the food table and leave the rest to use_common(), which
 * handles the pan, the equipment and the phone contacts. Food heals, leaves the inventory and
 * writes a line; equipment trades places with the piece worn. Messages go out through
 * scr_writetext(), and the item lists are kept in step with their names.
 */
#include "shell/legacy_items.h"

#include <string>

#include "core/globals.h"
#include "runtime/api.h"
#include "shell/items.h"
#include "shell/legacy_text.h"
#include "shell/medkits.h"
#include "shell/stats.h"

namespace qm {

namespace {

constexpr int kBurntPan = 3, kBandage = 4, kGhostFruit = 9, kRibbon = 12, kToyKnife = 13;
constexpr int kFirstContact = 201, kLastContact = 205;
constexpr double kHealLine = 11;  // the message that adds the healing to msg[0]

struct OldFood {
    int id;
    double heals;
    const char* line;
    const char* extra;  // a second line, when the battle is not a serious one
    bool extraByChance;
};

constexpr OldFood kFoods[] = {
    {1, 10, "* You drank the {item}.", "&* It tasted like summer.", false},
    {2, 15, "* You ate the {item}.", nullptr, false},
    {kBandage, 10, "* You re-applied the bandage.", nullptr, false},
    {5, 1, "* You ate the {item}.", nullptr, false},
    {6, 8, "* You drank the {item}.", nullptr, false},
    {7, 12, "* You ate the {item}.", "&* Don't worry, no spider&  was hurt.", true},
    {8, 5, "* You ate the {item}.", nullptr, false},
    {kGhostFruit, 16, "* You ate the {item}.", "&* It will never pass to the&  other side.", true},
    {10, 22, "* You drank the {item}.", "&* It tasted like cobwebs.", true},
    {11, 999, "* You ate the {item}.", nullptr, false},
};

// Null means that the id is not food, and the callers then try use_common().
const OldFood* food(double id) {
    for (const OldFood& f : kFoods)
        if (f.id == id) return &f;
    return nullptr;
}

// The id must lie in 0 to 13, because box_item_name() gives null outside that range. The box table
// is used since its names fit these lines: id 7 is the spider donut there but a silver coin in the
// inventory table.
std::string named(const char* line, double id) {
    std::string s = line;
    const std::string mark = "{item}";
    if (auto at = s.find(mark); at != std::string::npos) s.replace(at, mark.size(), box_item_name(id));
    return s;
}

bool valid_slot(double slot) { return slot >= 0 && slot < kSlots && slot == double(int(slot)); }

void eat(double slot, const OldFood& f, bool chance) {
    std::string text = named(f.line, f.id);
    // Lines marked extraByChance appear half the time when chance is set and not at all otherwise.
    // A serious battle suppresses every extra line.
    bool extra = f.extra && global.seriousbattle == 0 && (!f.extraByChance || (chance && rt::irandom(1) == 0));
    if (extra) text += f.extra;
    scr_recoitem(f.heals);
    if (f.id == kBandage) {
        rt::audio_play_sound(rt::sound_find("snd_power"), 10, false);
    } else if (auto* s = rt::instance_create<obj_foodsound>(0, 0)) {
        // With chance set, the ghost fruit's special sound goes with its extra line; without it,
        // the sound plays each time.
        const bool spooky = f.id == kGhostFruit && (!chance || extra);
        if (spooky) s->soundtype = 2;
    }
    scr_itemshift(int(slot), 0);
    scr_writetext(kHealLine, text, 0, 0);
}

void equip(double slot, double id) {
    if (id == kRibbon) scr_armoreq(slot, id);
    else scr_weaponeq(slot, id);
    rt::audio_play_sound(rt::sound_find("snd_item"), 10, false);
    scr_writetext(0, named("* You equipped the {item}./%", id), 0, 0);
}

// The older phone's messages; the list that would drop a called contact was
// never written, so a contact stays.
void call(double id) {
    const bool early = global.plot < 1;
    // Contact 205 has no case of its own and keeps this default.
    double msc = 1507;
    switch (int(id)) {
        case 201: msc = early ? 1501 : 1502; break;
        case 202: msc = 1503; break;
        case 203: msc = early ? 1504 : 1505; break;
        case 204: msc = 1506; break;
        default: break;
    }
    scr_writetext(msc, "* Ring...^1 ring.../%", 0, 0);
}

// What both uses share: the pan, the equipment and the phone.
bool use_common(double slot, double id) {
    if (id == kBurntPan) {
        scr_writetext(0, named("* You threw the {item}.&* It came right back./%", id), 0, 0);
    } else if (id == kRibbon || id == kToyKnife) {
        equip(slot, id);
    } else if (id >= kFirstContact && id <= kLastContact && id == double(int(id))) {
        call(id);
    } else {
        return false;
    }
    return true;
}

}  // namespace

// Looks at the eight real slots and skips scratch entry 8. Asking for id 0 tells whether a slot is
// free.
double scr_itemcheck(double id) {
    for (int i = 0; i < kSlots; ++i)
        if (global.item[i] == id) return 1;
    return 0;
}

void scr_itemuseb(double slot, double id) {
    if (!valid_slot(slot)) return;
    if (const OldFood* f = food(id)) eat(slot, *f, true);
    else use_common(slot, id);
}

void scr_itemuse(double slot, double id) {
    if (!valid_slot(slot)) return;
    // Outside the other use, these four give a line of text: they neither heal nor leave the
    // inventory.
    if (id == 1 || id == 2 || id == 5 || id == 6) {
        scr_writetext(0, id == 1 ? "* Tastes like oranges./%" : named("* {item}/%", id), 0, 0);
        return;
    }
    if (const OldFood* f = food(id)) eat(slot, *f, false);
    else use_common(slot, id);
}

void scr_armoreq(double slot, double id) {
    if (!valid_slot(slot)) return;
    // The worn piece goes into the slot before global.armor is overwritten, or it would be lost.
    // The slot is refilled rather than removed, so no shift is needed.
    global.item[long(slot)] = global.armor;
    global.armor = id;
    if (id == kBandage) global.adef = 0;
    if (id == kRibbon) global.adef = 3;
    scr_itemnameb();
    scr_itemname();
}

void scr_weaponeq(double slot, double id) {
    if (!valid_slot(slot)) return;
    global.item[long(slot)] = global.weapon;
    global.weapon = id;
    // An id other than these two leaves the strength of the previous weapon in place.
    if (id == kBurntPan) global.wstrength = 0;
    if (id == kToyKnife) global.wstrength = 3;
    scr_itemnameb();
    scr_itemname();
}

}  // namespace qm
