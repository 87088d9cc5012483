#include "shell/slot_summary.h"

#include <cmath>

#include "core/strings.h"
#include "runtime/engine.h"
#include "shell/saves.h"

namespace qm {

namespace {

// A play-time value as the menu prints it; "--" when missing or not a number.
std::string clockPart(const rt::IniFile& ini, const char* key, bool pad) {
    auto v = rt::parse_real(ini.readString("General", key, ""));
    if (!v) return "--";
    double whole = std::floor(*v);
    // Appended, not "text" + a temporary string: GCC 12 at -O3 warns falsely (-Wrestrict) on that.
    return std::string(pad && whole < 10 ? "0" : "").append(string_num(whole));
}

bool met(const rt::IniFile& ini, const char* who) { return ini.readReal(who, "Met", 0) == 1; }

// A slot whose ini is missing or unreadable but whose save file is whole
// is still a save: it shows as used, from the save file itself.
SlotSummary fromSaveFile(int slot) {
    SlotSummary s;
    if (auto saved = read_save_file(slot)) {
        s.used = true;
        s.name = saved->name;
        s.area = scr_roomname(saved->room);
    }
    return s;
}

}  // namespace

SlotSummary read_slot_summary(int slot) {
    SlotSummary s;
    const rt::Files& files = rt::engine().files;
    const std::string name = slot_ini_name(slot);
    rt::IniFile ini = rt::IniFile::open(files, name);
    if (!files.exists(name) || !ini.readable()) return fromSaveFile(slot);
    s.used = true;
    s.name = ini.readString("General", "Name", s.name);
    s.area = scr_roomname(ini.readReal("General", "Room", 0));
    s.time = clockPart(ini, "Minutes", false) + ":" + clockPart(ini, "Seconds", true);
    s.song = met(ini, "Ticker") ? 3 : met(ini, "斯密祈") ? 2 : met(ini, "库铂") ? 1 : 0;
    return s;
}

const char* menu_song(int row) {
    constexpr const char* kSongs[4] = {"mus_filemenu_0", "mus_filemenu_1", "mus_filemenu_2", "mus_filemenu_1"};
    return kSongs[row];
}

const char* menu_song_reverb(int row) {
    constexpr const char* kSongs[4] = {"mus_filemenu_0r", "mus_filemenu_1r", "mus_filemenu_2r", "mus_filemenu_1r"};
    return kSongs[row];
}

}  // namespace qm
