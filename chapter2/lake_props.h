// The lake's pieces: the bridge that the scene builds, the water pillars
// that burst up under it, the player's fall into the water, the water drawn
// over his legs while he wades, the climbing-out point on the east bank,
// and Seally's figure and body (hidden until the scene shows one).
#pragma once

#include "runtime/object.h"

namespace qm {

// One piece of the bridge: its end pieces and the planks between.
class LakeBridgePiece : public rt::GameObject {
    RT_OBJECT(LakeBridgePiece, rt::GameObject)
public:
    void onCreate() override;

protected:
    virtual const char* picture() const { return "spr_lakebridge_middle"; }
};

class obj_lakebridge_middle : public LakeBridgePiece {
    RT_OBJECT(obj_lakebridge_middle, LakeBridgePiece)
};

class obj_lakebridge_left : public LakeBridgePiece {
    RT_OBJECT(obj_lakebridge_left, LakeBridgePiece)
protected:
    const char* picture() const override { return "spr_lakebridge_left"; }
};

class obj_lakebridge_right : public LakeBridgePiece {
    RT_OBJECT(obj_lakebridge_right, LakeBridgePiece)
protected:
    const char* picture() const override { return "spr_lakebridge_right"; }
};

// The player lands this far below where he stood on the bridge.
constexpr double kLakeFall = 15;

// Rises for 11 frames and sinks for 6. The eighth under the bridge drops
// the player into the lake and raises Seally in a pillar of her own. At full height it takes away
// `bridgepart` and shows `show` (instance ids, -1 none; one that is gone is
// left alone).
class obj_waterpillar : public rt::GameObject {
    RT_OBJECT(obj_waterpillar, rt::GameObject)
public:
    double step = -1;  // frames since it started; -1 not started
    double index = 0;  // its place under the bridge, 0 to 13
    double bridgepart = -1;
    double show = -1;

    void onCreate() override;
    void onAlarm(int n) override;
    void onStep() override;
    void fields(rt::Fields& f) override;

private:
    void atFullHeight() const;
};

// The player dropping into the water; the player shows again where it lands.
class obj_playerfall : public rt::GameObject {
    RT_OBJECT(obj_playerfall, rt::GameObject)
public:
    void onCreate() override;
    void onStep() override;
};

// The water over the player's legs, with a wading sound at each step.
class obj_playerwater : public rt::GameObject {
    RT_OBJECT(obj_playerwater, rt::GameObject)
public:
    double sound = 0;  // 1 once this step's sound played
    void onCreate() override;
    void onStep() override;
    void onDraw() override;
    void fields(rt::Fields& f) override { f("sound", sound); }

private:
    double copiedFrame_ = 0;
};

// Confirm with it just right of the player: he climbs out on the east bank.
class obj_getoutofwater : public rt::GameObject {
    RT_OBJECT(obj_getoutofwater, rt::GameObject)
public:
    void onCreate() override;
    void onStep() override;
};

class obj_seally_ow : public rt::GameObject {
    RT_OBJECT(obj_seally_ow, rt::GameObject)
public:
    void onCreate() override;
};

class obj_seally_dead : public rt::GameObject {
    RT_OBJECT(obj_seally_dead, rt::GameObject)
public:
    void onCreate() override;
};

// Seally's pillar at the lake's middle, already rising.
obj_waterpillar& her_pillar();

// The id of Seally's figure in the lake, -1 without one.
double seally_figure_id();

// The walls at the lake's ends step `dx` px outwards (negative: back in).
void move_lake_walls(double dx);

}  // namespace qm
