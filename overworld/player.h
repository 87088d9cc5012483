// The player character: walking and running, the wall tests, the diagonal
// corner pieces, ice, the choice of sprite, the menu key and the ends of the
// special animations that scenes start. Its part in room travel (doors,
// room end, room start) is in player_travel.cpp.
#pragma once

#include <span>

#include "runtime/object.h"

namespace qm {

// What other objects test for contact with the player.
class par_player : public rt::GameObject {
    RT_OBJECT(par_player, rt::GameObject)
};

class obj_player : public par_player {
    RT_OBJECT(obj_player, par_player)
public:
    // Walking and running sprites for facing down, up, right and left.
    double f = -1, b = -1, r = -1, l = -1;
    double rf = -1, rb = -1, rr = -1, rl = -1;
    double prevdir = 270;  // the facing kept while sliding on ice
    double onice = 0;
    double main_check = 0;  // 1 when the player is free to walk this frame
    double anim_spd = 0;

    void onCreate() override;
    void onBeginStep() override;
    void onStep() override;
    void onAnimationEnd() override;
    void onCollision(rt::GameObject& other) override;
    std::span<const rt::TypeInfo* const> collisionTypes() const override;
    void onRoomStart() override;
    void onRoomEnd() override;
    // The ride room hides its player: visible=0 and direction=D.
    void fields(rt::Fields& fs) override;

    // A wall (par_solid) under the collision box moved by (dx, dy).
    bool wallAt(double dx, double dy) const;

private:
    void copySprites();
    void chooseSprite(bool running);
    void move();
    void corners();
    void menuKey();
    void keepOutOfWalls();

    // The last position at the start of a frame that was clear of walls.
    double freeX_ = 0, freeY_ = 0;
    bool hasFree_ = false;
};

// Whether the player may walk: move is 1, the storage box is closed and no
// fader, text box or in-game menu exists.
bool player_free();

}  // namespace qm
