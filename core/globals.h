// GameGlobals: the one store of the game's global state, reached as
// `global` (global.flag[500], global.move). Every field is listed in the
// field table so that dumps, --set and the save file reach it by name.
#pragma once

#include <array>
#include <cassert>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

// A fixed-size array whose index is checked: out of range fails in debug
// builds and is clamped, never written past, in release builds.
template <class T, size_t N>
struct GArray {
    std::array<T, N> v{};
    T& operator[](long i) { return v[clampIndex(i)]; }
    const T& operator[](long i) const { return v[clampIndex(i)]; }
    static constexpr size_t size() { return N; }
    void fill(const T& x) { v.fill(x); }
    auto begin() { return v.begin(); }
    auto end() { return v.end(); }
    auto begin() const { return v.begin(); }
    auto end() const { return v.end(); }

private:
    static size_t clampIndex(long i) {
        assert(i >= 0 && size_t(i) < N && "global array index out of range");
        if (i < 0) return 0;
        if (size_t(i) >= N) return N - 1;
        return size_t(i);
    }
};

struct GameGlobals {
    // ---- player stats
    double hp = 20, maxhp = 20, en = 20, maxen = 20;
    double at = 0, df = 0, wstrength = 0, adef = 0, atlv = 1;
    double lv = 1, xp = 0, gold = 0, kills = 0, genocide = 0;
    std::string charname = "柯 狄";
    double sp = 3, slow = 0, blind = 0;
    double weapon = 0, armor = 4;

    // ---- inventory
    GArray<double, 9> item, ch_item;
    GArray<double, 6> boxcount;
    GArray<std::string, 11> itemname;
    GArray<std::string, 8> ch_itemname, itemnameb;

    // ---- story state
    GArray<double, 512> flag;
    GArray<double, 99> areapop, boss_defeat;
    double area = 0, transformedzavovo = 0, plot = 0;
    GArray<double, 9> phone;
    GArray<double, 4> menuchoice;

    // ---- text boxes
    GArray<std::string, 99> msg;
    GArray<GArray<std::string, 99>, 8> msg_choice;
    double msc = 15, typer = 5, choice = -1;
    double facechoice = 0, faceemotion = 0, facechange = 0;
    double myfight = 0, mnfight = 0;
    double alldone = 0;  // scratch of the text boxes' paging test

    // ---- battle hand-over
    std::string battlename;
    double nextroom = 0, battlex = 0, battley = 0, inbattle = 0;
    double heartx = 0, hearty = 0, soulmode = 0, nospare = 0;
    GArray<double, 4> xpreward, goldreward;

    // ---- overworld and room travel
    double move = 1, cutscene = 0;
    std::string nextpos = "Null";
    double dirnext = 270, inachest = 0;
    double f = -1, b = -1, r = -1, l = -1, rf = -1, rb = -1, rr = -1, rl = -1;  // sprites
    double nextroomA = 0, nextroomB = 0, nextroomC = 0, nextroomD = 0, nextroomX = 0;
    double prevroom = 0, prevmusic = -1, nextdir = 0;

    // ---- shell
    double filechoice = 0, currentroom = 0, lastsavedlv = 0;
    std::string currentsong = " ";
    double loaded = 0, roomspeed = 30, debug = 0;

    // ---- kept for the older screens
    GArray<std::string, 3> monstername;
    GArray<double, 3> monsterhp, monstermaxhp, monsterdef, monster, attacker, bulletpwr, hurtanim;
    double battle = 0, mercy = 0, choices = 0, interact = 0, seriousbattle = 0;
    GArray<double, 4> idealborder;
    double menuno = -1;
    GArray<double, 8> menucoord;
    double bmenuno = 0;
    GArray<double, 8> bulletvariable;
};

extern GameGlobals global;

// ---- the field table

enum class FieldKind { Number, String };

struct FieldInfo {
    std::string name;
    FieldKind kind;
    size_t size = 0;   // 0: a single value; else entries of an array
    size_t size2 = 0;  // second index of a two-index array
    size_t offset = 0;  // from the start of GameGlobals
    // Address of entry i (j for the second index) of this field in `g`.
    double* number(GameGlobals& g, size_t i = 0, size_t j = 0) const;
    std::string* string(GameGlobals& g, size_t i = 0, size_t j = 0) const;
};

// Every field of GameGlobals, in declaration order.
const std::vector<FieldInfo>& global_fields();
const FieldInfo* find_global_field(std::string_view name);

// Sets "NAME=VALUE" or "NAME[I]=VALUE" (NAME[I][J] for two indices);
// false with a message for an unknown name, a bad index or a non-number.
bool set_global(GameGlobals& g, std::string_view assignment, std::string& error);

}  // namespace qm

#include <nlohmann/json_fwd.hpp>

namespace qm {
// Every global by its name; arrays as arrays.
nlohmann::json globals_to_json(const GameGlobals& g);

}  // namespace qm
