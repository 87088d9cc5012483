/*
 * Turns a fixed table of monsters and two sets of texts into full monster records. The texts must
 * be loaded first: the first lookup builds every record once, and later lookups only search that
 * finished set by name. The same table also tells the loader which texts the file has to supply,
 * so a monster added to it is both checked and built without other changes here.
 */
#include "battle/legacy_roster.h"

#include <array>
#include <string>
#include <vector>

#include "dialogue/legacy_message_parts.h"
#include "dialogue/text_file.h"

namespace qm {

namespace {

// One older monster: its ACT options are its list in the older message
// table; its texts are "<text>.act" (one page an option), "<text>.plain"
// and, for those that greet, "<text>.greet".
struct Entry {
    const char* name;
    // Becomes the name of a list in the older message table: 1001 reads "act.1001".
    int actList;
    const char* text;
    // The page counts asked of the text file at loading; building does not use them, so they must
    // be kept in step with the file.
    size_t acts, plains;
    bool greets;
    BubbleLook bubble;
    const char* picture;  // "" the plain picture
    const char* sprite;   // "" the picture type's own
    const char* hurt;
    std::array<const char*, 3> attacks;
    const char* music;
    bool bubbleBackground = false;
};

// Shared by the monsters whose bubble needs no placing of its own.
constexpr BubbleLook kSmall{BubbleKind::Small, 60, -10};

const Entry kEntries[] = {
    {"Mothwen", 1001, "mothwen", 3, 3, true, {BubbleKind::Small, 30, -40}, "obj_mothwen", "", "spr_mothwen",
     {"atk_mothwen_1", "atk_mothwen_1", "atk_mothwen_1"}, "mus_battle"},
    {"Bramkin", 1002, "bramkin", 2, 2, true, {BubbleKind::Small, 30, -40}, "obj_bramkinbattle", "", "spr_bramkin_kneel",
     {"atk_bramkin_immediate", "atk_bramkin_load", "atk_bramkin_load"}, "mus_ruins"},
    {"Bramkin nice", 1003, "bramkin.nice", 3, 1, false, {BubbleKind::Small, 30, -40}, "obj_bramkinbattle", "",
     "spr_bramkin_kneel", {"atk_bramkin_load", "atk_bramkin_load", "atk_bramkin_load"}, "mus_ruins", true},
    {"Mad Hatter", 1004, "hatter", 3, 3, true, kSmall, "", "spr_madhatter", "spr_madhatter_hurt",
     {"atk_madhatter_1", "atk_madhatter_2", "atk_madhatter_3"}, "mus_battle"},
    {"Yeast Worm", 1005, "worm", 3, 2, true, kSmall, "", "spr_yeastworm", "spr_yeastworm_hurt",
     {"atk_yeastworm_1", "atk_yeastworm_2", "atk_yeastworm_2"}, "mus_battle"},
    {"Sour Lemon", 1006, "lemon", 3, 2, true, kSmall, "", "spr_sourlemon", "spr_sourlemon_hurt",
     {"atk_sourlemon_1", "atk_sourlemon_2", "atk_sourlemon_1"}, "mus_battle"},
    {"Gakinu", 1007, "gakinu", 3, 2, true, kSmall, "", "spr_gakinu", "spr_gakinu_hurt", {"", "", ""}, "mus_battle"},
    {"Tickle Bug", 1008, "bug", 4, 2, true, kSmall, "", "spr_ticklebug", "spr_ticklebug_hurt", {"", "", ""},
     "mus_battle"},
    {"Tortule", 1009, "tortule", 3, 2, false, kSmall, "", "spr_tortule", "spr_tortule_hurt", {"", "", ""},
     "mus_battle"},
    {"Artentide", 1010, "artentide", 6, 2, true, {BubbleKind::WideShort, 80, 0}, "", "spr_artentide", "spr_artentide",
     {"atk_artentide_1", "atk_artentide_1", "atk_artentide_1"}, "mus_battle"},
};

// A static inside the function is made on the first call, so no other file's start-up order
// matters. The loader fills this map and the record builder reads it.
TextMap& texts() {
    static TextMap t;
    return t;
}

const std::vector<std::string>& pages(const std::string& name) { return text_pages(texts(), name); }

// "bramkin.nice" with ".act" gives "bramkin.nice.act"; the loader and the builder both form names
// here, so they cannot drift apart.
std::string text_name(const Entry& e, const char* part) { return std::string(e.text) + part; }

OlderMonster build(const Entry& e) {
    OlderMonster m;
    MonsterRecord& r = m.record;
    r.name = e.name;
    r.bubble = e.bubble;
    r.picture = e.picture;
    r.pictureSprite = e.sprite;
    r.hurtSprite = e.hurt;
    const auto& labels = older_pages(std::string("act.").append(std::to_string(e.actList)));
    const auto& acts = pages(text_name(e, ".act"));
    // Option k pairs label k with page k, so both lists must be in the same order. The shorter
    // list sets the number of options: 4 labels with 3 pages would give 3 options.
    for (size_t k = 0; k < labels.size() && k < acts.size(); ++k) r.acts.push_back({labels[k], {acts[k]}});
    r.plain = pages(text_name(e, ".plain"));
    r.attacks = {e.attacks[0], e.attacks[1], e.attacks[2]};
    // Only the first page is used as the greeting; the emptiness test guards the index.
    if (e.greets && !pages(text_name(e, ".greet")).empty()) r.greeting = pages(text_name(e, ".greet"))[0];
    m.music = e.music;
    m.bubbleBackground = e.bubbleBackground;
    return m;
}

}  // namespace

// The set never changes once built, so the returned pointers stay good for the rest of the run and
// callers must not free them. It also means that texts loaded after the first lookup do not reach
// the records.
const OlderMonster* older_monster(const std::string& name) {
    // Built on first use, once the texts are read.
    static const std::vector<OlderMonster> set = [] {
        std::vector<OlderMonster> out;
        for (const Entry& e : kEntries) out.push_back(build(e));
        return out;
    }();
    for (const OlderMonster& m : set)
        if (m.record.name == name) return &m;
    return nullptr;
}

bool load_older_battle_texts(const std::string& path, std::string& error) {
    // Static because `needs` holds bare pointers into these strings.
    static std::vector<std::string> names;
    std::vector<TextNeed> needs;
    names.clear();
    // Room for three names a monster, so push_back never reallocates. A reallocation would move
    // the strings, and the pointers already stored in `needs` could then dangle. Ten monsters
    // reserve 30 places, and 28 are used, since two have no greeting.
    names.reserve(3 * std::size(kEntries));
    for (const Entry& e : kEntries) {
        names.push_back(text_name(e, ".act"));
        needs.push_back({names.back().c_str(), e.acts});
        names.push_back(text_name(e, ".plain"));
        needs.push_back({names.back().c_str(), e.plains});
        if (e.greets) {
            names.push_back(text_name(e, ".greet"));
            needs.push_back({names.back().c_str(), 1});
        }
    }
    return read_text_file(path, "older battle text", needs, nullptr, texts(), error);
}

}  // namespace qm
