/*
 * Reads the summary of the old save and deletes that save as a unit. Both readers go through
 * summary(), which first completes a deletion the journal still records and then opens the ini
 * afresh, so no values are cached between calls. The deletion and its recovery have to use the
 * same journal name and file list.
 */
#include "shell/legacy_oldsave.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "runtime/engine.h"
#include "runtime/files.h"
#include "shell/saves.h"

namespace qm {

namespace {

constexpr double kFramesAMinute = 1800;
constexpr const char* kResetJournal = "oldsave.journal";

std::vector<std::string> old_save_files() {
    return {save_file_name(0), save_file_name(kTempSlot), kOldSaveSummary};
}

// A reset that a crash cut short is finished before the files are read again.
void recover_reset() { rt::engine().files.recoverGroup(kResetJournal, old_save_files()); }

rt::IniFile summary() {
    recover_reset();
    return rt::IniFile::open(rt::engine().files, kOldSaveSummary);
}

}  // namespace

std::string old_save_string(const std::string& key, const std::string& def) {
    return summary().readString("General", key, def);
}

double old_save_real(const std::string& key, double def) {
    const double v = summary().readReal("General", key, def);
    // A stored nan or infinity counts as no number, so callers get `def` instead.
    return std::isfinite(v) ? v : def;
}

std::string old_save_clock(double frames) {
    if (!std::isfinite(frames) || frames < 0) frames = 0;
    // The cap keeps the cast to long in range even where long has 32 bits. Example: 4500 frames
    // are 2.5 minutes, which gives 2 here, 30 seconds below and "2:30".
    const double minutes = std::min(std::floor(frames / kFramesAMinute), 1e9);
    double seconds = std::round((frames / kFramesAMinute - minutes) * 60);
    // When the minutes were capped the remainder can be huge; this also brings it into range
    // before the cast to int.
    if (seconds >= 60) seconds = 0;
    const std::string s = std::to_string(int(seconds));
    return std::to_string(long(minutes)) + ":" + (seconds < 10 ? "0" + s : s);
}

bool reset_old_save() {
    recover_reset();
    std::vector<rt::FileChange> gone;
    for (const std::string& name : old_save_files()) gone.push_back({name, std::nullopt});
    return rt::engine().files.replaceGroup(kResetJournal, gone);
}

}  // namespace qm
