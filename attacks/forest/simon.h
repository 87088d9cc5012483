// 西蒙's attack, a memory game: the pad plays a series of notes and the
// player repeats them with the arrow keys. Series of 5, 6 and 8 notes, one
// a turn; every series begins with the notes of the one before. Winning the
// third makes the monster spareable; a wrong key costs HP and replays the
// series.
#pragma once

#include <array>

#include "runtime/object.h"

namespace qm {

void atk_simon();

// Lives hidden for the whole battle; its attack shows it.
class obj_simonsays_sequence : public rt::GameObject {
    RT_OBJECT(obj_simonsays_sequence, rt::GameObject)
public:
    static constexpr int kNotes = 10;
    // Notes: 0 Right, 1 Up, 2 Left, 3 Down.
    std::array<double, kNotes> sequence{};
    double squeakuence = 4;   // index of the series' last note
    double fake_current = -1; // the note being shown
    double current = 0;       // notes repeated so far
    double show_sequence = 1;
    void fields(rt::Fields& f) override {
        f("sequence", sequence)("squeakuence", squeakuence)("fake_current", fake_current)("current", current);
        f("show_sequence", show_sequence);
    }

    void onCreate() override;
    void onStep() override;
    void onAlarm(int n) override;
    void onDraw() override;

private:
    void showNext();
    void judge(int note);
    void seriesWon();
    void wrongKey();
};

}  // namespace qm
