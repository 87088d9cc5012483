// The forest's puzzle rooms and the ghost guide who stands by their puzzles.
// Each room bars the way on with floor spikes and an unseen wall until its
// puzzle is solved; on the normal route the ghost greets the player with a
// hint, given by the room's hint controller. The same ghost also walks in
// the dock, boat-ride and circus-stage scenes.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "runtime/object.h"
#include "scenes/scene_sequencer.h"

namespace qm {

// Floor spikes on the way on: frame 0 raised, frame 1 lowered.
class obj_spikes : public rt::GameObject {
    RT_OBJECT(obj_spikes, rt::GameObject)
public:
    void onCreate() override;
};

// A solved puzzle opens its room: spikes lowered, unseen walls gone.
void open_puzzle_room();

class obj_puzzlezavovo : public rt::GameObject {
    RT_OBJECT(obj_puzzlezavovo, rt::GameObject)
public:
    double dirs = 0;  // 1: the sprite follows the direction every frame
    std::array<double, 4> dir{};  // walking sprites facing right, up, left, down
    std::string fade = "in";

    void onCreate() override;
    void fields(rt::Fields& f) override;
    void onStep() override;

    // Walks at `speed` px a frame through the points, then ends its walk.
    void walk(std::vector<std::pair<double, double>> points, double speed);
    bool walking() const { return !route_.empty(); }

private:
    std::vector<std::pair<double, double>> route_;
    double walkSpeed_ = 0;
    void walkStep();
    void walkEnd();
    void leave();
};

// The greeting of one puzzle room, and its tidying up once solved.
class PuzzleHint : public SceneSequencer {
    RT_OBJECT(PuzzleHint, SceneSequencer)
public:
    void onCreate() override;

protected:
    virtual bool solved() const = 0;
    virtual double encounterFlag() const = 0;
    virtual double style() const { return 7; }
    virtual const char* hint() const = 0;
    virtual bool staysAfterHint() const { return false; }

    void onVisitStart() override;
    void runAct(int k) override;
    bool waitsForFadein(int) const override { return false; }
};

// The plain ice-block room.
class obj_puzzlezavovo_1 : public PuzzleHint {
    RT_OBJECT(obj_puzzlezavovo_1, PuzzleHint)
    bool solved() const override;
    double encounterFlag() const override;
    const char* hint() const override { return "hint.ice"; }
};

// The mirrors of room_forest4.
class obj_puzzlezavovo_2 : public PuzzleHint {
    RT_OBJECT(obj_puzzlezavovo_2, PuzzleHint)
    bool solved() const override;
    double encounterFlag() const override;
    double style() const override { return 5; }
    const char* hint() const override { return "hint.mirrors"; }
};

// The lasers of room_forest7: the ghost guards their switch.
class obj_puzzlezavovo_4 : public PuzzleHint {
    RT_OBJECT(obj_puzzlezavovo_4, PuzzleHint)
    bool solved() const override;
    double encounterFlag() const override;
    const char* hint() const override { return "hint.lasers"; }
    bool staysAfterHint() const override { return true; }
};

// The last puzzle, room_forest12.
class obj_puzzlezavovo_5 : public PuzzleHint {
    RT_OBJECT(obj_puzzlezavovo_5, PuzzleHint)
    bool solved() const override;
    double encounterFlag() const override;
    const char* hint() const override { return "hint.beam"; }
    bool staysAfterHint() const override { return true; }
};

}  // namespace qm
