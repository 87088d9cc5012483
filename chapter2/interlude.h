// The two interludes elsewhere while the player walks the forest: scenes
// that run by themselves from their room's start, behind a black cover that
// lifts at their start and falls at their end, when they change room.
#pragma once

#include "scenes/scene_sequencer.h"

namespace qm {

class Interlude : public SceneSequencer {
    RT_OBJECT(Interlude, SceneSequencer)
public:
    double fade = 0;   // -1 the cover lifts, 0.5 it falls, 0 it stays
    double cover = 1;  // alpha of the black cover
    void onCreate() override;
    void onEndStep() override;
    void onDraw() override;
    void fields(rt::Fields& f) override;

protected:
    bool waitsForFadein(int) const override { return false; }
    bool isSequence(int k) const override { return k == 0; }
    // Once the fallen cover is black, the scene fades to this room.
    virtual int nextRoom() const = 0;
    virtual void beforeLeaving() {}
    // The act after which the cover's fall ends the scene.
    virtual double lastAct() const = 0;
    // A text step: the speaker's style and portrait, the pages, the box.
    void talk(const char* text, double style, double face);
};

}  // namespace qm
