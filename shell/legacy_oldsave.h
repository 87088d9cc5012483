// The older game's single save: "file00" with the summary file
// "quillmoor green.ini" (section "General") beside it. Nothing of this game
// writes them; the older screens read the summary and can reset the save.
#pragma once

#include <string>

namespace qm {

constexpr const char* kOldSaveSummary = "quillmoor green.ini";

// A key of the summary; `def` when the file or the key is missing, cannot be
// read, or (for a number) does not hold one.
std::string old_save_string(const std::string& key, const std::string& def);
double old_save_real(const std::string& key, double def);

// The "Time" key's frames as minutes:seconds, seconds with two digits.
std::string old_save_clock(double frames);

// Deletes "file00", "file09" and the summary as one: all of them or none;
// false when they could not be removed.
bool reset_old_save();

}  // namespace qm
