// The ice-block puzzles: a block pushed on the frozen pond slides on its own,
// 3 px a frame, until something stops it, and must come to rest on its
// target cell. Box walls stop it where it is (on the 20-px grid); a failure
// cell, a lit laser or a way out of the pond sends it back to its start.
#pragma once

#include "runtime/object.h"

namespace qm {

// The target cell.
class obj_winzone : public rt::GameObject {
    RT_OBJECT(obj_winzone, rt::GameObject)
public:
    void onCreate() override;
};

// A failure cell: a hole in the ice.
class obj_losezone : public rt::GameObject {
    RT_OBJECT(obj_losezone, rt::GameObject)
public:
    void onCreate() override;
};

// A snow bank that stops blocks, not the player; an area (width, height),
// unseen where the pond's own rim shows it.
class obj_boxwall : public rt::GameObject {
    RT_OBJECT(obj_boxwall, rt::GameObject)
public:
    void onCreate() override;
    void fields(rt::Fields& f) override;
    void onDraw() override;
};

class IceBlock : public rt::GameObject {
    RT_OBJECT(IceBlock, rt::GameObject)
public:
    void onCreate() override;
    void onStep() override;

protected:
    // The puzzle's entry of areapop and the value that marks it solved.
    virtual int entry() const = 0;
    virtual double solvedValue() const { return 1; }
    virtual bool stoppedByLasers() const { return true; }
    // On the target cell while sliding: the slide ends there, solving it.
    virtual void reachTarget(double tx, double ty);

    void rest(double px, double py);  // the slide over, at (px, py)
    bool sliding() const { return hspeed() != 0 || vspeed() != 0; }

private:
    bool solved() const;
    void push();
    void slide();
    bool litLaserHere() const;
    bool wayOut() const;  // the next step leaves the room or meets a wall
};

// The plain puzzle: only walls and cells stop it.
class obj_iceblock : public IceBlock {
    RT_OBJECT(obj_iceblock, IceBlock)
    int entry() const override { return 0; }
    bool stoppedByLasers() const override { return false; }
};

// The laser puzzle of room_forest7.
class obj_iceblock_2 : public IceBlock {
    RT_OBJECT(obj_iceblock_2, IceBlock)
public:
    void onCreate() override;

private:
    int entry() const override { return 3; }
    double solvedValue() const override { return 2; }
};

// The block of room_forest12, the mirror that turns the light beam up.
class obj_iceblock_3 : public IceBlock {
    RT_OBJECT(obj_iceblock_3, IceBlock)
public:
    void onStep() override;

private:
    int entry() const override { return 4; }
    void reachTarget(double tx, double ty) override;
};

}  // namespace qm
