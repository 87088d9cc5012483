// Levers on the walls of the upper mines: the laser door's lever, the
// coloured levers of room_mines3 and the blue lever of room_mines5a, with
// the laser door itself and the companion's remark beside it.
//
// A lever is pulled from right below it: the player overlaps the lever's
// box moved down by 20 px and the player's step, and presses Confirm.
#pragma once

#include "chapter1/talk_point.h"
#include "runtime/object.h"

namespace qm {

// In front of the rock walls, behind whoever stands before them.
constexpr double kOnWallDepth = 800000;

// The reach test; `faceUp` also asks that the player faces the wall.
bool lever_reached(const rt::GameObject& lever, bool faceUp = false);

// A coloured lever on the wall: `on` shows it pulled, `dis` that it can no
// longer be pulled. Its frames come in pairs by colour, up and pulled.
class ColourLever : public rt::GameObject {
    RT_OBJECT(ColourLever, rt::GameObject)
public:
    double on = 0, dis = 0;

    void onCreate() override;
    void fields(rt::Fields& f) override;

protected:
    // Pulled this frame: still usable, reached from below with Confirm.
    bool pulled() const { return dis == 0 && lever_reached(*this); }
    // Up or pulled, in the colour whose pair starts at `first`.
    void show(double first) { image_index = on + first; }
};

// The laser door's lever: pulled once, the door is open for good.
class obj_lever : public rt::GameObject {
    RT_OBJECT(obj_lever, rt::GameObject)
public:
    void onCreate() override;
    void onRoomStart() override;
    void onStep() override;
};

// The laser door across the passage: it only shows whether the lever was
// pulled; the story wall under it is what holds the player back.
class obj_laserDoor : public rt::GameObject {
    RT_OBJECT(obj_laserDoor, rt::GameObject)
public:
    void onCreate() override;
    void onStep() override;
};

// The companion leaning beside the laser door. msg2[0] is her page once the
// lasers are gone.
class obj_kestrinlasers : public TalkPoint {
    RT_OBJECT(obj_kestrinlasers, TalkPoint)
public:
    void onCreate() override;

protected:
    bool companion() const override { return true; }
};

// A lever of one colour channel in room_mines3: every pull toggles its
// channel's lasers. Once room_mines4 has been entered the room's puzzle is
// over: every laser dark, every lever disabled.
class obj_colorful_lever : public ColourLever {
    RT_OBJECT(obj_colorful_lever, ColourLever)
public:
    double index = 0;

    void fields(rt::Fields& f) override;
    void onRoomStart() override;
    void onStep() override;
};

// The blue lever of room_mines5a: pulled, it darkens the blue lasers of
// room_mines5 once the player leaves the room.
class obj_blue_lever : public ColourLever {
    RT_OBJECT(obj_blue_lever, ColourLever)
public:
    void onRoomStart() override;
    void onStep() override;
    void onRoomEnd() override;
};

// A colour channel of the lasers: 0, 1 or 2.
bool laser_channel(double v);
// The look every lever shares: its sprite, no animation, drawn on the wall.
void lever_look(rt::GameObject& lever, const char* sprite);

}  // namespace qm
