// Zivad's rising platforms: under a spiked ceiling, platforms rise from
// below the box; the soul falls onto the floor with gravity, is carried up
// by any platform that comes under it, and must walk off before the spikes.
#pragma once

#include "battle/bullets.h"

namespace qm {

void atk_zivad_3();

class obj_zivad_spikeceil : public par_attack_fake {
    RT_OBJECT(obj_zivad_spikeceil, par_attack_fake)
public:
    void onCreate() override;
    void onStep() override;
};

// Drawn by the window, so that only their part inside the box shows.
class obj_zivad_gravityplatform : public par_platform {
    RT_OBJECT(obj_zivad_gravityplatform, par_platform)
public:
    void onCreate() override;
    void onStep() override;
};

// The floor, 5 px above the box bottom.
class obj_zivad_borderplatform : public par_platform {
    RT_OBJECT(obj_zivad_borderplatform, par_platform)
public:
    void onCreate() override;
    void onStep() override;
};

// The box interior as a picture of its own, into which the rising platforms
// are drawn. It leaves with its turn and frees its surface.
class obj_borders_window : public par_attack_fake {
    RT_OBJECT(obj_borders_window, par_attack_fake)
public:
    void onCreate() override;
    void onDraw() override;
    void onDestroy() override;

private:
    int surface_ = -1;
    int w_ = 0, h_ = 0;
};

}  // namespace qm
