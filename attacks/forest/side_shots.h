// The projectiles that come at the soul from one of the four sides of the
// room, for the blind ghost's darkness and 子猴's upside-down box.
#pragma once

#include "battle/bullets.h"

namespace qm {

class obj_heartmove;

// Sends a projectile of type T from side k (0 right, 1 top, 2 left,
// 3 bottom) of the room, level with the soul, flying at it.
void side_shot(const rt::TypeInfo& type, int k, const obj_heartmove& soul);

// Flies along its picture's angle; a facing shield blocks it within 46 px,
// otherwise it hurts by touch.
class side_projectile : public par_attack {
    RT_OBJECT(side_projectile, par_attack)
public:
    double spd = 7;
    void fields(rt::Fields& f) override { f("spd", spd); }
    void onCreate() override;
    void onStep() override;

protected:
    virtual const char* sprite() const = 0;
    // The box turned upside down: the shield that blocks points the other way.
    virtual bool upsideDown() const { return false; }
    // Slows to 4 px a frame within 54 px of the soul.
    virtual bool slows() const { return false; }
};

class obj_blindghost_projectile : public side_projectile {
    RT_OBJECT(obj_blindghost_projectile, side_projectile)
protected:
    const char* sprite() const override { return "spr_blindghost_projectile"; }
    bool slows() const override { return true; }
};

class obj_yeknom_projectile : public side_projectile {
    RT_OBJECT(obj_yeknom_projectile, side_projectile)
protected:
    const char* sprite() const override { return "spr_yeknom_projectile"; }
    bool upsideDown() const override { return true; }
};

}  // namespace qm
