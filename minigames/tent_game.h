// What the two table games of the first tent share: the guide's voice in
// the bottom box, the count of a visit (`tried`, `fails`), the guide's word
// after a first win or a fourth loss, and the hand-off to the guide once
// both games have been tried. On the killing route a table cannot be
// played: the game gives way to its table flip.
#pragma once

#include "overworld/talk.h"
#include "scenes/scene_sequencer.h"

namespace qm {

class TentGame : public SceneSequencer {
    RT_OBJECT(TentGame, SceneSequencer)
public:
    double tried = 0, fails = 0;
    PageList msg2;

    void onCreate() override;
    void onStep() override;
    void onUserEvent(int n) override;
    void fields(rt::Fields& f) override;

protected:
    bool waitsForFadein(int) const override { return false; }
    void onVisitStart() override;
    // The table may be talked to now (besides a free player's Confirm).
    virtual bool ready() const { return act == 0; }
    // The other table's game counts as tried in this visit.
    virtual bool otherTried() const = 0;
    // The flip this game turns into on the killing route, and what goes with it.
    virtual const char* flipType() const = 0;
    virtual void removeProps() = 0;

    // The guide after a first win or a fourth loss: its page, and the
    // hand-off when the other game has been tried.
    std::string guideWord(bool won) const;
    // Appends the guide's word to the pages and hands off if it is due.
    void addGuideWord(std::vector<std::string>& pages, bool won, bool shown = true);
    static void handOff();
};

}  // namespace qm
