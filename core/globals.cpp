/*
 * Holds the global state and a table that describes its fields by name, kind, array sizes and byte
 * offset. makeTable builds the table from the member types, and FieldInfo turns an entry back into
 * a typed pointer into any GameGlobals. set_global and globals_to_json both work through that
 * table, so a field has to be listed in makeTable to be set or dumped by name.
 */
#include "core/globals.h"

#include <charconv>
#include <cmath>
#include <cstddef>

#include <nlohmann/json.hpp>

namespace qm {

GameGlobals global;

namespace {

template <class T>
size_t offsetIn(const GameGlobals& g, const T& member) {
    return size_t(reinterpret_cast<const char*>(&member) - reinterpret_cast<const char*>(&g));
}

// Maps a member's type to its table entry. The general template has no body, so listing a field of
// an unsupported type fails to compile.
template <class T>
struct Kind;
template <>
struct Kind<double> {
    static constexpr FieldKind kind = FieldKind::Number;
    static constexpr size_t size = 0, size2 = 0;
};
template <>
struct Kind<std::string> {
    static constexpr FieldKind kind = FieldKind::String;
    static constexpr size_t size = 0, size2 = 0;
};
template <class T, size_t N>
struct Kind<GArray<T, N>> {
    static constexpr FieldKind kind = Kind<T>::kind;
    static constexpr size_t size = N, size2 = 0;
};
// Chosen over the one-index form for nested arrays, because it is the more specialised match; the
// outer length goes to size and the inner one to size2.
template <class T, size_t N, size_t M>
struct Kind<GArray<GArray<T, M>, N>> {
    static constexpr FieldKind kind = Kind<T>::kind;
    static constexpr size_t size = N, size2 = M;
};

// The offsets are measured on the one global object but hold for any GameGlobals, since all share
// the same layout.
std::vector<FieldInfo> makeTable() {
    const GameGlobals& g = global;
    std::vector<FieldInfo> t;
#define QM_FIELD(name)                                                                                     \
    t.push_back({#name, Kind<std::decay_t<decltype(g.name)>>::kind, Kind<std::decay_t<decltype(g.name)>>::size, \
                 Kind<std::decay_t<decltype(g.name)>>::size2, offsetIn(g, g.name)})
    QM_FIELD(hp); QM_FIELD(maxhp); QM_FIELD(en); QM_FIELD(maxen);
    QM_FIELD(at); QM_FIELD(df); QM_FIELD(wstrength); QM_FIELD(adef); QM_FIELD(atlv);
    QM_FIELD(lv); QM_FIELD(xp); QM_FIELD(gold); QM_FIELD(kills); QM_FIELD(genocide);
    QM_FIELD(charname); QM_FIELD(sp); QM_FIELD(slow); QM_FIELD(blind); QM_FIELD(weapon); QM_FIELD(armor);
    QM_FIELD(item); QM_FIELD(ch_item); QM_FIELD(boxcount); QM_FIELD(itemname); QM_FIELD(ch_itemname);
    QM_FIELD(itemnameb);
    QM_FIELD(flag); QM_FIELD(areapop); QM_FIELD(boss_defeat); QM_FIELD(area); QM_FIELD(transformedzavovo);
    QM_FIELD(plot); QM_FIELD(phone); QM_FIELD(menuchoice);
    QM_FIELD(msg); QM_FIELD(msg_choice); QM_FIELD(msc); QM_FIELD(typer); QM_FIELD(choice);
    QM_FIELD(facechoice); QM_FIELD(faceemotion); QM_FIELD(facechange); QM_FIELD(myfight); QM_FIELD(mnfight);
    QM_FIELD(alldone);
    QM_FIELD(battlename); QM_FIELD(nextroom); QM_FIELD(battlex); QM_FIELD(battley); QM_FIELD(inbattle);
    QM_FIELD(heartx); QM_FIELD(hearty); QM_FIELD(soulmode); QM_FIELD(nospare); QM_FIELD(xpreward);
    QM_FIELD(goldreward);
    QM_FIELD(move); QM_FIELD(cutscene); QM_FIELD(nextpos); QM_FIELD(dirnext); QM_FIELD(inachest);
    QM_FIELD(f); QM_FIELD(b); QM_FIELD(r); QM_FIELD(l); QM_FIELD(rf); QM_FIELD(rb); QM_FIELD(rr); QM_FIELD(rl);
    QM_FIELD(nextroomA); QM_FIELD(nextroomB); QM_FIELD(nextroomC); QM_FIELD(nextroomD); QM_FIELD(nextroomX);
    QM_FIELD(prevroom); QM_FIELD(prevmusic); QM_FIELD(nextdir);
    QM_FIELD(filechoice); QM_FIELD(currentroom); QM_FIELD(lastsavedlv); QM_FIELD(currentsong);
    QM_FIELD(loaded); QM_FIELD(roomspeed); QM_FIELD(debug);
    QM_FIELD(monstername); QM_FIELD(monsterhp); QM_FIELD(monstermaxhp); QM_FIELD(monsterdef);
    QM_FIELD(monster); QM_FIELD(attacker); QM_FIELD(bulletpwr); QM_FIELD(hurtanim);
    QM_FIELD(battle); QM_FIELD(mercy); QM_FIELD(choices); QM_FIELD(interact); QM_FIELD(seriousbattle);
    QM_FIELD(idealborder); QM_FIELD(menuno); QM_FIELD(menucoord); QM_FIELD(bmenuno); QM_FIELD(bulletvariable);
#undef QM_FIELD
    return t;
}

// Turns indices into one flat position, row by row: for the 8 by 99 msg_choice, [2][5] gives 2 *
// 99 + 5 = 203. Indices past the end are clamped, so [9][5] lands in row 7. This relies on GArray
// holding nothing but its elements.
size_t entryIndex(const FieldInfo& f, size_t i, size_t j) {
    if (f.size == 0) return 0;
    if (f.size2 == 0) return std::min(i, f.size - 1);
    return std::min(i, f.size - 1) * f.size2 + std::min(j, f.size2 - 1);
}

// Takes one "[n]" off the front of rest and leaves rest as it was on failure. The number must fill
// the brackets, so "[]", "[-1]" and "[2x]" are refused.
bool parseIndex(std::string_view& rest, size_t& out) {
    if (rest.empty() || rest[0] != '[') return false;
    size_t close = rest.find(']');
    if (close == std::string_view::npos) return false;
    std::string_view num = rest.substr(1, close - 1);
    auto r = std::from_chars(num.data(), num.data() + num.size(), out);
    if (r.ec != std::errc() || r.ptr != num.data() + num.size()) return false;
    rest.remove_prefix(close + 1);
    return true;
}

}  // namespace

// Gives null when the field holds strings, so callers check kind before using the pointer.
double* FieldInfo::number(GameGlobals& g, size_t i, size_t j) const {
    if (kind != FieldKind::Number) return nullptr;
    return reinterpret_cast<double*>(reinterpret_cast<char*>(&g) + offset) + entryIndex(*this, i, j);
}

std::string* FieldInfo::string(GameGlobals& g, size_t i, size_t j) const {
    if (kind != FieldKind::String) return nullptr;
    return reinterpret_cast<std::string*>(reinterpret_cast<char*>(&g) + offset) + entryIndex(*this, i, j);
}

// Built on the first call and not changed afterwards, which keeps the pointers from
// find_global_field valid.
const std::vector<FieldInfo>& global_fields() {
    static const std::vector<FieldInfo> table = makeTable();
    return table;
}

const FieldInfo* find_global_field(std::string_view name) {
    for (const FieldInfo& f : global_fields())
        if (f.name == name) return &f;
    return nullptr;
}

// Everything is checked before the write, so a refused assignment leaves g untouched. For
// "flag[26]=2" the name is flag, rest is "[26]", one index is wanted, and 2 goes into entry 26.
bool set_global(GameGlobals& g, std::string_view assignment, std::string& error) {
    // Only the first "=" splits, so a string value may contain more of them.
    size_t eq = assignment.find('=');
    if (eq == std::string_view::npos) {
        error = "expected NAME=VALUE, got \"" + std::string(assignment) + "\"";
        return false;
    }
    std::string_view lhs = assignment.substr(0, eq), value = assignment.substr(eq + 1);
    size_t bracket = lhs.find('[');
    // Without a bracket the npos length takes the whole left side as the name.
    std::string_view name = lhs.substr(0, bracket);
    const FieldInfo* f = find_global_field(name);
    if (!f) {
        error = "unknown global \"" + std::string(name) + "\"";
        return false;
    }
    std::string_view rest = bracket == std::string_view::npos ? std::string_view() : lhs.substr(bracket);
    size_t i = 0, j = 0;
    size_t wanted = f->size == 0 ? 0 : (f->size2 == 0 ? 1 : 2);
    size_t given = 0;
    while (!rest.empty()) {
        size_t& slot = given == 0 ? i : j;
        // The first index goes to i and the second to j; a third is refused before it is parsed.
        if (given >= 2 || !parseIndex(rest, slot)) {
            error = "bad index in \"" + std::string(lhs) + "\"";
            return false;
        }
        ++given;
    }
    if (given != wanted) {
        // Appended, not "text" + a temporary string: GCC 12 at -O3 warns falsely (-Wrestrict) on that.
        error = std::string("\"").append(name) + "\" takes " + std::to_string(wanted) + " index(es)";
        return false;
    }
    // Needed because entryIndex clamps: without this test, flag[600] would quietly write entry
    // 511.
    if ((f->size && i >= f->size) || (f->size2 && j >= f->size2)) {
        error = "index out of range in \"" + std::string(lhs) + "\"";
        return false;
    }
    if (f->kind == FieldKind::String) {
        *f->string(g, i, j) = std::string(value);
        return true;
    }
    double v = 0;
    auto r = std::from_chars(value.data(), value.data() + value.size(), v);
    // The whole text must be a number, so "5x" fails, and so do "inf" and "nan", which from_chars
    // accepts. String fields return earlier and may be set to empty text.
    if (value.empty() || r.ec != std::errc() || r.ptr != value.data() + value.size() || !std::isfinite(v)) {
        error = std::string("\"").append(value) + "\" is not a number for \"" + std::string(name) + "\"";  // as above
        return false;
    }
    *f->number(g, i, j) = v;
    return true;
}

nlohmann::json globals_to_json(const GameGlobals& cg) {
    // The accessors take a mutable object; the cast is only for calling them, and nothing is
    // written here.
    auto& g = const_cast<GameGlobals&>(cg);
    nlohmann::json out = nlohmann::json::object();
    auto value = [&](const FieldInfo& f, size_t i, size_t j) -> nlohmann::json {
        if (f.kind == FieldKind::String) return *f.string(g, i, j);
        // Whole values are cast only while finite and below the size limit, which keeps the
        // conversion to int64_t in range.
        double v = *f.number(g, i, j);
        // Whole numbers read as integers ("gold": 100), the rest as they are.
        if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 9007199254740992.0) return int64_t(v);
        return v;
    };
    // The table's sizes decide the shape: gold becomes a single value, flag an array of 512, and
    // msg_choice eight arrays of 99 strings.
    for (const FieldInfo& f : global_fields()) {
        if (f.size == 0) {
            out[f.name] = value(f, 0, 0);
            continue;
        }
        nlohmann::json arr = nlohmann::json::array();
        for (size_t i = 0; i < f.size; ++i) {
            if (f.size2 == 0) {
                arr.push_back(value(f, i, 0));
                continue;
            }
            nlohmann::json row = nlohmann::json::array();
            for (size_t j = 0; j < f.size2; ++j) row.push_back(value(f, i, j));
            arr.push_back(row);
        }
        out[f.name] = arr;
    }
    return out;
}

}  // namespace qm
