// Kestrin in the mines: not one object that follows the player, but one
// actor a room (obj_kestrin_2 to obj_kestrin_10), placed by the room and
// moved only by that room's scenes. Each stands still facing its start
// direction, shows the facing sprite of its direction every step, is drawn
// by its height on screen, and vanishes on the visits after its room's
// puzzle or scene is done. Her removal marks the first save block passed.
//
// obj_kestrinblock is her block at the first save point: she stands in the
// way on and asks the player to use the flower bed first.
#pragma once


#include "overworld/solids.h"
#include "overworld/talk.h"
#include "runtime/object.h"

namespace qm {

class CompanionActor : public rt::GameObject {
    RT_OBJECT(CompanionActor, rt::GameObject)
public:
    void onCreate() override;
    void onRoomStart() override;
    void onStep() override;
    void onDestroy() override;

protected:
    virtual double startDirection() const { return 270; }
    // Whether this visit comes after her room's part of the story.
    virtual bool removedAtStart() const { return false; }
    // Her removal also removes her block (obj_kestrinblock).
    virtual bool takesBlock() const { return false; }
    // Her removal marks the first save block as passed (flag 2).
    virtual bool passesBlock() const { return true; }
    // The facing sprite of a direction; null keeps the sprite as it is.
    virtual const char* facingSprite(double dir) const;
};

// room_mines1: she leaves as soon as the save point's menu opens.
class obj_kestrin_2 : public CompanionActor {
    RT_OBJECT(obj_kestrin_2, CompanionActor)
public:
    void onStep() override;

protected:
    bool removedAtStart() const override;
    bool takesBlock() const override { return true; }
};

// Beside the laser door, and again in room_tundra1 for the parting.
class obj_kestrin_3 : public CompanionActor {
    RT_OBJECT(obj_kestrin_3, CompanionActor)
public:
    double dir = 1;  // 1: the sprite follows the direction; 0: a scene's own pose
    void onCreate() override;
    void fields(rt::Fields& f) override { f("dir", dir); }
    void onStep() override;
    void onPathEnd() override;
    void onAnimationEnd() override;
    void onOutsideRoom() override;

protected:
    bool removedAtStart() const override;
    bool takesBlock() const override { return true; }
    // The killing route gives her a second set, with the same back.
    const char* facingSprite(double d) const override;
};

// room_mines5a, by the entrance; gone once the blue lever is pulled.
class obj_kestrin_4 : public CompanionActor {
    RT_OBJECT(obj_kestrin_4, CompanionActor)
protected:
    double startDirection() const override { return 0; }
    bool removedAtStart() const override;
    bool takesBlock() const override { return true; }
};

// room_mines12, at the switch; the green lever removes her.
class obj_kestrin_7 : public CompanionActor {
    RT_OBJECT(obj_kestrin_7, CompanionActor)
protected:
    bool passesBlock() const override { return false; }
};

// The almost-there talk's room.
class obj_kestrin_8 : public CompanionActor {
    RT_OBJECT(obj_kestrin_8, CompanionActor)
protected:
    double startDirection() const override { return 0; }
};

// room_mines16, before Varero's office.
class obj_kestrin_9 : public CompanionActor {
    RT_OBJECT(obj_kestrin_9, CompanionActor)
protected:
    double startDirection() const override { return 90; }
};

// The office: she holds the door shut once Varero comes (fly 1).
class obj_kestrin_10 : public CompanionActor {
    RT_OBJECT(obj_kestrin_10, CompanionActor)
public:
    double fly = 0;
    void fields(rt::Fields& f) override { f("fly", fly); }
    void onStep() override;

protected:
    // The neutral set once Varero has been killed.
    const char* facingSprite(double d) const override;
};

// A story wall that talks: it goes when she does.
class obj_kestrinblock : public obj_plotwall, public TalkPages {
    RT_OBJECT(obj_kestrinblock, obj_plotwall)
public:
    void onCreate() override;
    void fields(rt::Fields& f) override;
    void onStep() override;
    void onUserEvent(int n) override;
};

}  // namespace qm
