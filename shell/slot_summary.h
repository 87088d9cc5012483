// What the file menu shows of a slot, read from its ini file, or from its
// save file when the ini is missing or cannot be read.
#pragma once

#include <string>

namespace qm {

struct SlotSummary {
    bool used = false;  // the slot's ini exists, or its save file loads
    std::string name = "【空白】";
    std::string area = "------------";
    std::string time = "--:--";
    int song = 0;  // the menu song's row: 3 "Ticker", 2 "斯密祈", 1 "库铂" met, else 0
};

SlotSummary read_slot_summary(int slot);

// The plain and reverb menu songs of a row.
const char* menu_song(int row);
const char* menu_song_reverb(int row);

}  // namespace qm
