/*
 * Writes and reads the save slots, each a text file of fixed length with an ini beside it. One
 * layout table says what each line holds, and writing, checking and applying all walk it, so they
 * cannot disagree about the order. Loading first parses and checks the whole file into a separate
 * structure and touches the game's globals only once everything passed. Saving builds both files
 * in memory and replaces them together. The active slot is global.filechoice, and the clock object
 * supplies and receives the play time.
 */
#include "shell/saves.h"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <cstdio>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "core/globals.h"
#include "core/room_table.h"
#include "runtime/api.h"
#include "runtime/utf8.h"
#include "shell/gamestart.h"
#include "shell/items.h"
#include "shell/medkits.h"
#include "shell/obj_time.h"

namespace qm {

using namespace rt;

namespace {

// ---- the layout of a save file

enum class LineKind { Field, Song, Room, Frames };
// Counted from 1, so its index in the layout is 555. Before it come 14 single fields, 16 items and
// phones, 6 box counts, weapon and armor, 512 flags, the plot, 3 menu choices and the song: 555
// lines.
constexpr int kRoomLine = 556;

// The field pointer and index are used only by Field lines; the other kinds leave them null and 0.
// The index picks the element of an array global.
struct SaveLine {
    LineKind kind = LineKind::Field;
    const FieldInfo* field = nullptr;
    size_t index = 0;
};

// The order of these calls is the file format. Moving, adding or removing one shifts the lines
// after it, and existing saves would be read into the wrong fields or refused; the asserts catch a
// changed count but not a changed order.
std::vector<SaveLine> makeLayout() {
    std::vector<SaveLine> out;
    auto add = [&out](const char* name, size_t index = 0) {
        const FieldInfo* f = find_global_field(name);
        assert(f && "a saved global missing from the field table");
        out.push_back({LineKind::Field, f, index});
    };
    for (const char* name : {"blind", "charname", "lv", "maxhp", "maxen", "at", "wstrength", "df", "adef", "sp",
                             "xp", "gold", "kills", "genocide"})
        add(name);
    // Items and phones alternate line by line, item 0, phone 0, item 1 and so on, rather than
    // forming two blocks.
    for (size_t i = 0; i < 8; ++i) {
        add("item", i);
        add("phone", i);
    }
    for (size_t i = 0; i < 6; ++i) add("boxcount", i);
    add("weapon");
    add("armor");
    for (size_t i = 0; i < 512; ++i) add("flag", i);
    add("plot");
    for (size_t i = 0; i < 3; ++i) add("menuchoice", i);
    out.push_back({LineKind::Song});
    assert(out.size() + 1 == size_t(kRoomLine));
    out.push_back({LineKind::Room});
    out.push_back({LineKind::Frames});
    for (size_t i = 0; i < 99; ++i) add("areapop", i);
    assert(out.size() == size_t(kSaveLines));
    return out;
}

const std::vector<SaveLine>& layout() {
    // Built on first use and kept, since looking up several hundred fields by name for each save
    // or load would be wasted work.
    static const std::vector<SaveLine> l = makeLayout();
    return l;
}

// Numbers are read back exactly: whole ones without a fraction, others in
// the shortest form that parses to the same double.
std::string formatNumber(double v) {
    char buf[64];
    // 30 is written as "30", and 2.5 takes the other path and becomes "2.5". Below 1e15 a double
    // holds whole numbers exactly, so no digits are lost here.
    if (v == std::trunc(v) && std::fabs(v) < 1e15) {
        std::snprintf(buf, sizeof buf, "%.0f", v);
        return buf;
    }
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

// A name is one line of text.
std::string oneLine(std::string s) {
    // A line break inside the name would add a line to the file, and the reader would refuse it
    // for its line count.
    for (char& c : s)
        if (c == '\n' || c == '\r') c = ' ';
    return s;
}

obj_time* clock() { return instance_first<obj_time>(); }

// Produces one string for each layout entry, in layout order, from the globals as they are now.
// The room line is the current room, not global.currentroom, and without a clock the frame count
// is 0.
std::vector<std::string> saveLines() {
    std::vector<std::string> lines;
    lines.reserve(size_t(kSaveLines));
    for (const SaveLine& l : layout()) {
        switch (l.kind) {
            case LineKind::Field:
                if (l.field->kind == FieldKind::String)
                    lines.push_back(oneLine(*l.field->string(global, l.index)));
                else
                    lines.push_back(formatNumber(*l.field->number(global, l.index)));
                break;
            case LineKind::Song: lines.push_back("0"); break;  // read back and never used
            case LineKind::Room: lines.push_back(formatNumber(room())); break;
            case LineKind::Frames: lines.push_back(formatNumber(clock() ? clock()->time_frames : 0)); break;
        }
    }
    return lines;
}

// ---- reading and checking

bool whole(double v) { return v == std::trunc(v); }
// Both comparisons fail for a value that is not a number, so such a value counts as out of range.
bool between(double v, double lo, double hi) { return v >= lo && v <= hi; }

// The rooms a save can be made in: the save points' rooms and the circus
// arrival, which saves by itself.
bool saveRoom(double r) {
    // A new room with a save point has to be added here too, or saves made in it will be refused
    // when loaded.
    for (int room : {room_mines1, room_mines4, room_mines6, room_mines9, room_mines13, room_mines16, room_forest1,
                     room_forest5, room_forest8, room_forest10, room_forest11, room_forest15})
        if (r == room) return true;
    return false;
}

// The values play can produce in each stored number; a file with any other
// is not one the game wrote. Flags and area states may hold fractions.
struct FieldRange {
    // The bounds are inclusive and apply to each element of an array field; whole also forbids
    // fractions.
    const char* name;
    double lo, hi;
    bool whole;
};

constexpr FieldRange kFieldRanges[] = {
    {"blind", 0, 1, true},       {"lv", 1, 20, true},          {"maxhp", 1, 9999, true},
    {"maxen", 1, 9999, true},    {"at", 0, 999, true},         {"wstrength", 0, 999, true},
    {"df", 0, 999, true},        {"adef", 0, 999, true},       {"sp", 0, 10, false},
    {"xp", 0, 99999, false},     {"gold", 0, 9999999, true},   {"kills", 0, 9999, true},
    {"genocide", 0, 1, true},    {"item", 0, kItemIds - 1, true}, {"phone", 0, 99, true},
    {"boxcount", 0, kMedKitMax, true}, {"weapon", 0, kItemIds - 1, true}, {"armor", 0, kItemIds - 1, true},
    {"flag", -1e6, 1e6, false},  {"plot", 0, 999, true},       {"menuchoice", 0, 1, true},
    {"areapop", -1e6, 1e6, false},
};

// The longest name the naming screen could give, with room to spare.
constexpr size_t kLongestName = 12;

// "" when the value fits its field.
std::string checkField(const std::string& name, double v) {
    for (const FieldRange& r : kFieldRanges) {
        if (name != r.name) continue;
        if (!between(v, r.lo, r.hi)) return name + " out of range";
        if (r.whole && !whole(v)) return name + " is not a whole number";
        return "";
    }
    // A field added to the layout without a range ends up here, and each file is then refused, so
    // the two tables have to grow together.
    return "no range is known for " + name;
}

struct Parsed {
    std::vector<double> numbers;  // by line, 0 for the name
    std::string name;
};

// Reads the whole file; nullopt with `why` when it cannot be loaded.
std::optional<Parsed> parseSave(const std::vector<std::string>& raw, std::string& why) {
    // A copy, because blank lines at the end are dropped before counting; a file with a few extra
    // line ends is still accepted.
    std::vector<std::string> lines = raw;
    while (!lines.empty() && lines.back().find_first_not_of(" \t") == std::string::npos) lines.pop_back();
    if (lines.size() != size_t(kSaveLines)) {
        why = std::to_string(lines.size()) + " lines, not " + std::to_string(kSaveLines);
        return std::nullopt;
    }
    Parsed p;
    // Sized to the full file and filled with 0, so a line's index is also its index in the
    // numbers, even for the lines that are skipped.
    p.numbers.resize(lines.size());
    const auto& l = layout();
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string where = "line " + std::to_string(i + 1) + ": ";
        if (l[i].kind == LineKind::Song) continue;  // whatever it holds is read past
        if (l[i].kind == LineKind::Field && l[i].field->kind == FieldKind::String) {
            const std::string& s = lines[i];
            // Bytes that are not valid UTF-8 do not survive decoding and encoding again, so the
            // comparison exposes them. A zero character would survive and is tested separately.
            if (utf8_encode(utf8_decode(s)) != s || s.find('\0') != std::string::npos) {
                why = where + "the name is not text";
                return std::nullopt;
            }
            // The length is taken from the decoded text, not from the bytes, so a Chinese name is
            // not refused for needing several bytes a character.
            if (utf8_decode(s).size() > kLongestName) {
                why = where + "the name is too long";
                return std::nullopt;
            }
            p.name = s;
            continue;
        }
        auto v = parse_real(lines[i]);
        if (!v) {
            why = where + "not a number";
            return std::nullopt;
        }
        std::string bad;
        if (l[i].kind == LineKind::Field) bad = checkField(l[i].field->name, *v);
        if (l[i].kind == LineKind::Room && !saveRoom(*v)) bad = "no save is made in room " + lines[i];
        // The play clock turns frames into seconds at the room speed, at most 60, so a stored
        // remainder is 0 to 59.
        if (l[i].kind == LineKind::Frames && !(whole(*v) && between(*v, 0, 59))) bad = "not a frame count";
        if (!bad.empty()) {
            why = where + bad;
            return std::nullopt;
        }
        p.numbers[i] = *v;
    }
    return p;
}

// Expects a result of parseSave, whose numbers line up with the layout, and does no checks of its
// own. It sets global.currentroom but does not change rooms; the caller does that.
void applySave(const Parsed& p) {
    const auto& l = layout();
    for (size_t i = 0; i < l.size(); ++i) {
        switch (l[i].kind) {
            case LineKind::Field:
                if (l[i].field->kind == FieldKind::String)
                    *l[i].field->string(global, l[i].index) = p.name;
                else
                    *l[i].field->number(global, l[i].index) = p.numbers[i];
                break;
            case LineKind::Song: break;
            case LineKind::Room: global.currentroom = p.numbers[i]; break;
            case LineKind::Frames:
                if (obj_time* c = clock()) c->time_frames = p.numbers[i];
                break;
        }
    }
    // Has to follow the loop, which is what gives global.lv its loaded value.
    global.lastsavedlv = global.lv;
}

// Seconds and minutes as the ini holds them, made whole and in range.
double iniClock(const IniFile& ini, const char* key, double most) {
    // A missing key reads as 0; 12.7 becomes 12, and 75 seconds with a limit of 59 becomes 59.
    double v = std::floor(ini.readReal("General", key, 0));
    return std::clamp(v, 0.0, most);
}

// Left by scr_load when it sends the player back to the menu, and emptied by take_load_notice.
std::string g_loadNotice;

// Slots are 0 to 2, and 9 for the copy; a file name never holds anything else.
std::string slotDigit(double slot) {
    // The fraction is dropped, so 1.9 gives "1"; anything outside 0 to 9, such as -1 or 12, gives
    // "0".
    const double s = std::trunc(slot);
    return std::to_string(s >= 0 && s <= 9 ? int(s) : 0);
}

void traceFile(const char* event, const std::string& file, const char* result) {
    engine().trace.emit(event, {{"file", file}, {"result", result}});
}

}  // namespace

std::string save_file_name(double slot) { return "file0" + slotDigit(slot); }
std::string slot_ini_name(double slot) { return "game" + slotDigit(slot) + ".ini"; }

// Writes the save file alone, without the ini, for the slot in global.filechoice. scr_tempsave
// relies on that to redirect it.
bool scr_saveprocess() {
    global.lastsavedlv = global.lv;
    const std::string name = save_file_name(global.filechoice);
    bool ok = engine().files.writeLines(name, saveLines());
    traceFile("save", name, ok ? "written" : "failed");
    return ok;
}

std::string slot_journal_name(double slot) { return "slot" + slotDigit(slot) + ".journal"; }

// Goes through the three slots and the temporary one, handing over each journal with the files it
// covers. The journal and file names come from the same functions scr_save uses, so both sides
// agree on them. It should run before the slots are read, so that a save cut short is dealt with
// first.
void recover_slot_files() {
    const Files& files = engine().files;
    for (int slot : {0, 1, 2, kTempSlot})
        files.recoverGroup(slot_journal_name(slot), {save_file_name(slot), slot_ini_name(slot)});
}

namespace {

std::string joinedLines(const std::vector<std::string>& lines) {
    std::string out;
    // The last line ends with a line break as well.
    for (const std::string& l : lines) out += l + "\n";
    return out;
}

}  // namespace

// Collects the ini and the save lines in memory, replaces both files as one group, and only then
// updates the globals. A false result means the group was not replaced, and health, energy and the
// remembered level and room are still as they were.
bool scr_save() {
    const Files& files = engine().files;
    const double slot = global.filechoice;
    const std::string saveName = save_file_name(slot), iniName = slot_ini_name(slot);
    // An ini that is there but cannot be read would lose its facts if it
    // were written over: the save does not happen.
    IniFile ini = IniFile::open(files, iniName);
    std::string iniText;
    obj_time* c = clock();
    ini.writeString("General", "Name", global.charname);
    ini.writeReal("General", "Love", global.lv);
    ini.writeReal("General", "Seconds", c ? c->time_seconds : 0);
    ini.writeReal("General", "Minutes", c ? c->time_minutes : 0);
    ini.writeReal("General", "Kills", global.kills);
    ini.writeReal("General", "Room", room());
    // The two files change as one, so a crash never leaves a new save file
    // beside an old ini.
    bool ok = ini.text(iniText);
    if (ok) {
        std::vector<FileChange> pair(2);
        pair[0].name = saveName;
        pair[0].content = joinedLines(saveLines());
        pair[1].name = iniName;
        pair[1].content = std::move(iniText);
        ok = files.replaceGroup(slot_journal_name(slot), pair);
    }
    traceFile("save", saveName, ok ? "written" : "failed");
    if (!ok) return false;
    traceFile("save", iniName, "written");
    // Saving refills health and energy. Neither is stored in the file, and scr_load fills them
    // from the same maxima, so the player is in the same condition either way.
    global.hp = global.maxhp;
    global.en = global.maxen;
    global.lastsavedlv = global.lv;
    global.currentroom = room();
    return true;
}

void scr_tempsave() {
    const double slot = global.filechoice;
    // The slot number is switched for the one call and put back, because scr_saveprocess takes its
    // target from this global. The result is not used, so a failed temporary copy does not stop a
    // load.
    global.filechoice = kTempSlot;
    scr_saveprocess();
    global.filechoice = slot;
}

// Ends in one of three ways: a missing file starts a new game, a file that fails the checks
// changes no game state beyond a possible return to the menu, and a good file replaces the running
// game and enters the saved room.
LoadResult scr_load() {
    const Files& files = engine().files;
    const double slot = global.filechoice;
    const std::string name = save_file_name(slot);

    if (!files.exists(name)) {
        // A slot can be used before its first save (a met character, a
        // death): it begins as a new game, never back in the start-up rooms.
        traceFile("load", name, "missing");
        SCR_GAMESTART();
        // The slot was read before the reset and is set again after it, so the choice holds
        // whatever the reset does to the globals; the loading path below does the same.
        global.filechoice = slot;
        global.loaded = 0;
        room_goto(room_area1);
        return LoadResult::NewGame;
    }

    std::string why;
    std::optional<Parsed> parsed;
    if (auto lines = files.readLines(name))
        parsed = parseSave(*lines, why);
    else
        why = "cannot be read";
    if (!parsed) {
        std::fprintf(stderr, "quillmoor: %s: %s\n", name.c_str(), why.c_str());
        traceFile("load", name, "unreadable");
        // Elsewhere the reason has to travel with the room change, so it is kept as a notice. In
        // the menu itself there is no room change, and the returned result tells the caller.
        if (room() != room_intromenu) {
            g_loadNotice = kUnreadableNotice;
            room_goto(room_intromenu);
        }
        return LoadResult::Unreadable;
    }

    // Comes after the checks, so a bad file never wipes the running game, and before applySave,
    // whose values it would otherwise overwrite.
    SCR_GAMESTART();
    global.filechoice = slot;
    applySave(*parsed);
    traceFile("load", name, "loaded");
    IniFile ini = IniFile::open(files, slot_ini_name(slot));
    if (obj_time* c = clock()) {
        // The ini holds the seconds and minutes, while the frames came from the save file. Without
        // an ini the play time starts from 0 minutes and 0 seconds, and the load still succeeds.
        c->time_seconds = iniClock(ini, "Seconds", 59);
        c->time_minutes = iniClock(ini, "Minutes", 1e9);
    }
    global.hp = global.maxhp;
    global.en = global.maxen;
    scr_tempsave();
    // Tells the next save point created to take over the loaded play time as the time of the last
    // save.
    global.loaded = 1;
    room_goto(int(global.currentroom));
    return LoadResult::Loaded;
}

// Gives the name and room of a slot without loading it. A missing file and one that fails the
// checks both give nothing, so the caller cannot tell them apart here.
std::optional<SavedSlot> read_save_file(double slot) {
    auto lines = engine().files.readLines(save_file_name(slot));
    std::string why;
    auto parsed = lines ? parseSave(*lines, why) : std::nullopt;
    if (!parsed) return std::nullopt;
    return SavedSlot{parsed->name, parsed->numbers[size_t(kRoomLine - 1)]};
}

// Hands the notice over and empties it in one step, so it is shown once; with none waiting the
// result is empty.
std::string take_load_notice() { return std::exchange(g_loadNotice, std::string()); }

std::string scr_roomname(double index) {
    // Fractions and values outside the rooms are turned away before the cast, so 3.5 gives "error"
    // instead of the name of room 3. Room 0, the value before there is a saved room, gets dashes,
    // and a room with no save point ends at the default.
    if (!(index == std::trunc(index) && between(index, 0, room_new_fortressclimb))) return "error";
    switch (int(index)) {
        case 0: return "------------";
        case room_intromenu: return "Menu - Slots Management";
        case room_mines1: return "老矿场 - 入口";
        case room_mines4: return "老矿场 - 文章";
        case room_mines6: return "老矿场 - 黑暗之地";
        case room_mines9: return "老矿场 - 矿车";
        case room_mines13: return "老矿场 - 梯子";
        case room_mines16: return "老矿场 - 办公室";
        case room_forest1: return "黑暗森林 - 入口";
        case room_forest5: return "黑暗森林 - 雪堆";
        case room_forest8: return "黑暗森林 - 鱼";
        case room_forest10: return "黑暗森林 - 马戏团";
        case room_forest11: return "黑暗森林 - 自动贩卖机";
        case room_forest15: return "黑暗森林 - 舞台帐篷";
        default: return "error";
    }
}

}  // namespace qm
