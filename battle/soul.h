// obj_heartmove, the soul: the heart the player steers inside the bullet box
// during the monsters' turn, in the soul mode that the attack set
// (global.soulmode):
//   0    frozen                      1    still, arrow presses turn the shield
//   1.1  up and down                 1.2  left and right
//   1.3  left and right, falls onto platforms
//   1.4  up and down, Left/Right turn the shield sideways
//   1.5  still, Left/Right turn the shield   1.6  still, Up/Down turn it
//   2    on three purple lines       3    free, with the heat meter
// It reads the raw arrow keys and Shift, X, Enter and Z.
#pragma once

#include "runtime/object.h"

namespace qm {

class obj_heartmove : public rt::GameObject {
    RT_OBJECT(obj_heartmove, rt::GameObject)
public:
    double spd = 5, spd_decrease = 1, spd_increase = 0.5, spd_actual = 3;
    double cooldown = 2;   // seconds of invincibility after a hit
    double damaged = 0, moving = 1;
    double x_new = 0, y_new = 0, line = 1;
    double nextdir = 90, add_angle = 0;
    double y_grav = 0, grav = 0.2;
    double meterstep = 0, get_missile = 0, moved = 0;
    void fields(rt::Fields& f) override {
        f("spd", spd)("spd_decrease", spd_decrease)("spd_increase", spd_increase)("spd_actual", spd_actual);
        f("cooldown", cooldown)("damaged", damaged)("moving", moving)("x_new", x_new)("y_new", y_new);
        f("line", line)("nextdir", nextdir)("add_angle", add_angle)("y_grav", y_grav)("grav", grav);
        f("meterstep", meterstep)("get_missile", get_missile)("moved", moved);
    }

    void onCreate() override;
    void onBeginStep() override;
    void onAlarm(int n) override;
    // User event 0: two seconds of blinking invincibility without damage.
    void onUserEvent(int n) override;
    std::span<const rt::TypeInfo* const> collisionTypes() const override;
    void onCollision(rt::GameObject& other) override;

    // The invincibility after a hit, in frames.
    int cooldownFrames() const;

private:
    void stepMode(double mode);
    void modeShieldPress();
    void modeVertical();
    void modeHorizontal(double margin);
    void modePlatforms();
    void modeLines();
    void modeHeat();
    void speedKeys();
    bool fitsVertical(double ny) const;
    bool fitsHorizontal(double nx, double margin) const;
};

obj_heartmove* the_soul();

// HeartHit: the damage step of a bullet touching the soul. Only while the
// soul is not invincible: snd_hurt1, a view shake, `damage` off global.hp,
// and the invincibility.
void HeartHit(obj_heartmove& soul, double damage);

// ShieldBlock: a shot travelling in direction `dir` is blocked when the
// shield faces it, that is when the soul's nextdir is the opposite direction
// (the same direction inside the upside-down box).
bool ShieldBlock(const obj_heartmove& soul, double dir, bool upsideDown = false);
// What a blocked shot does before it removes itself: the shield flashes and
// snd_bell plays.
void shield_blocked(obj_heartmove& soul);

}  // namespace qm
