// Who rides in room_mines8: Kestrin and the protagonist in their cart, and
// Zivad, whose cart rushes in before the battle and, after it, bounces on
// the rails until the riders fall. In room_mines9 Kestrin stands where she
// landed.
#pragma once

#include "chapter1/companion.h"
#include "runtime/fields.h"
#include "runtime/object.h"

namespace qm {

// Kestrin in the ride (and beside the cart of room_mines7, where she is gone
// once the ride has been taken). Once Zivad is dead her face is sombre.
class obj_kestrin_5 : public CompanionActor {
    RT_OBJECT(obj_kestrin_5, CompanionActor)
public:
    double fall = 0;  // 1: tumbling off the rails
    void fields(rt::Fields& f) override {
        CompanionActor::fields(f);
        f("fall", fall);
    }
    void onStep() override;

protected:
    bool removedAtStart() const override;
    const char* facingSprite(double dir) const override;
};

// Kestrin where she landed in room_mines9.
class obj_kestrin_6 : public CompanionActor {
    RT_OBJECT(obj_kestrin_6, CompanionActor)
};

// The protagonist's place in the ride: draws the riders' cart, which sinks
// and turns away at the fall.
class obj_cody_static : public rt::GameObject {
    RT_OBJECT(obj_cody_static, rt::GameObject)
public:
    double fall = 0, cart_x = 0, cart_y = 0;
    void fields(rt::Fields& f) override { f("fall", fall)("cart_x", cart_x)("cart_y", cart_y); }

    void onCreate() override;
    void onStep() override;
    void onDraw() override;
    void onDestroy() override;
};

// Zivad's cart arriving: unseen until the ride's warning fades it in.
class obj_scartinacart : public rt::GameObject {
    RT_OBJECT(obj_scartinacart, rt::GameObject)
public:
    double fade = -1;  // 0: fading in, 1: fading out
    void fields(rt::Fields& f) override { f("fade", fade); }

    void onCreate() override;
    void onBeginStep() override;
};

// Zivad's cart after the battle: once set jumping, it bounces on the rails
// and every landing rings and shakes the view. Killed, Zivad lies still in
// it while the landings go on.
class obj_jumpingscart : public rt::GameObject {
    RT_OBJECT(obj_jumpingscart, rt::GameObject)
public:
    double jumping = 0, y_new = -6, xx = 5;
    void fields(rt::Fields& f) override { f("jumping", jumping)("y_new", y_new)("xx", xx); }

    void onCreate() override;
    void onBeginStep() override;
    void onAlarm(int n) override;
    void onDraw() override;
};

}  // namespace qm
