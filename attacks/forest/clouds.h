// The Cloud Family's attack, shared by father and daughter: each cloud's
// picture glides to its side of the box, level with the soul, and shoots
// across it; the soul turns its shield left or right toward the next shot.
#pragma once

#include "battle/bullets.h"

namespace qm {

void atk_clouds();

// A cloud's picture while it flies; the picture shows again when it goes.
class cloud_mover : public par_attack_fake {
    RT_OBJECT(cloud_mover, par_attack_fake)
public:
    int picture = -4;  // the hidden picture's id
    void fields(rt::Fields& f) override { f("picture", picture); }
    void onCreate() override;
    void onStep() override;
    void onAlarm(int n) override;
    void onDraw() override;
    void onDestroy() override;

protected:
    virtual const char* pictureSprite() const = 0;
    virtual double goalX() const = 0;
    virtual double shotSpeed() const = 0;
    virtual double shotDirection() const = 0;
    // Frames until the first shot, and until each further one (0: no more).
    virtual int firstShot() const = 0;
    virtual int nextShot() const = 0;

private:
    double fromX_ = 0, fromY_ = 0, goalY_ = 0;
    int frames_ = 0;
};

class obj_cloudfather_move : public cloud_mover {
    RT_OBJECT(obj_cloudfather_move, cloud_mover)
protected:
    const char* pictureSprite() const override { return "spr_cloudfather"; }
    double goalX() const override { return 30; }
    double shotSpeed() const override { return 8; }
    double shotDirection() const override { return 0; }
    int firstShot() const override { return 60; }
    int nextShot() const override;
};

class obj_clouddaughter_move : public cloud_mover {
    RT_OBJECT(obj_clouddaughter_move, cloud_mover)
protected:
    const char* pictureSprite() const override { return "spr_clouddaughter"; }
    double goalX() const override { return 470; }
    double shotSpeed() const override { return 5; }
    double shotDirection() const override { return 180; }
    int firstShot() const override;
    int nextShot() const override;
};

// Blocked by a facing shield while it still approaches the soul; past the
// soul's x it is only a bullet that hurts by touch.
class obj_cloud_bullet : public par_attack {
    RT_OBJECT(obj_cloud_bullet, par_attack)
public:
    double dir = 0;
    void fields(rt::Fields& f) override { f("dir", dir); }
    void onCreate() override;
    void onStep() override;
};

}  // namespace qm
