// Save slots 0 to 2. A slot is two files in the save folder: the save file
// "file0N", 656 lines with one stored global a line, and the slot ini
// "gameN.ini", whose "General" section the file menu shows and whose other
// sections remember facts across reloads. A slot is used once its ini
// exists. Every load also writes a copy of the loaded state, "file09".
#pragma once

#include <optional>
#include <string>

namespace qm {

constexpr int kSaveLines = 656;
constexpr int kTempSlot = 9;

std::string save_file_name(double slot);  // "file00"
std::string slot_ini_name(double slot);   // "game0.ini"

// Writes the save file of slot global.filechoice; false when it could not
// be written (the old file then stays as it was).
bool scr_saveprocess();
// Saves into slot global.filechoice: the save file, full HP and EN, the
// room into global.currentroom and the ini's "General" section. The two
// files are replaced as a pair. False when the ini is there but cannot be
// read, or either file could not be written; the slot then holds its old save.
bool scr_save();
// The journal of a slot's pair replacement, and the start-up step that
// finishes or drops one that a crash interrupted.
std::string slot_journal_name(double slot);
void recover_slot_files();
// Writes the copy "file09" of the current state.
void scr_tempsave();

enum class LoadResult {
    Loaded,      // the saved room comes next
    NewGame,     // the slot has no save file: a new game in it, from room_area1
    Unreadable,  // the save file is short, garbled or impossible: nothing changed
};
// Loads slot global.filechoice and goes to the saved room. The whole file
// is read and checked before any global changes.
LoadResult scr_load();
// The prompt line of a save file that cannot be loaded.
constexpr const char* kUnreadableNotice = "该档案无法被读取。";

// What a slot's save file tells of itself when it loads whole, for a slot
// whose ini is missing or unreadable.
struct SavedSlot {
    std::string name;
    double room = 0;
};
std::optional<SavedSlot> read_save_file(double slot);

// What the file menu tells the player after a load that could not read its
// file, set when the load happened elsewhere (the game over); taken once.
std::string take_load_notice();

// The area name shown for a slot saved in room `index` ("error" for a room
// where no save is made).
std::string scr_roomname(double index);

}  // namespace qm
