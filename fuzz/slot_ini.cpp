// The slot ini as the file menu reads it, and written back as a save would.
#include "fuzz/support/fuzz_support.h"
#include "runtime/engine.h"
#include "runtime/files.h"
#include "shell/slot_summary.h"

// Puts the input in slot 0's place, reads its summary, then changes one key and saves the ini over
// the same file. The summary has to be read first, while the file still holds the raw input.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    rt::Engine& e = fuzz::engine();
    fuzz::put("game0.ini", data, size);
    qm::SlotSummary s = qm::read_slot_summary(0);
    fuzz::check(s.used, "an ini that is there makes its slot used");
    fuzz::check(s.song >= 0 && s.song <= 3, "the menu song is one of four");
    rt::IniFile ini = rt::IniFile::open(e.files, "game0.ini");
    ini.writeReal("General", "Seconds", 5);
    std::string text;
    fuzz::check(ini.text(text), "a readable ini can be written");
    fuzz::check(ini.save(), "a readable ini can be saved");
    // The file is opened afresh, so the 5 must have come through the save.
    fuzz::check(rt::IniFile::open(e.files, "game0.ini").readReal("General", "Seconds", 0) == 5,
                "a key written is read back");
    return 0;
}
