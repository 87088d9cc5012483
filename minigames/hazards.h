// What kills the soul of Fortress Climb: spikes, standing or moving, and the
// shards it breaks into. A death costs only the climb: once the last shard
// has faded the soul is back at its start.
#pragma once

#include "minigames/blocks.h"
#include "runtime/object.h"

namespace qm {

// A row of spikes (field width: how many, 8 px each), pointing up.
class obj_spike : public rt::GameObject {
    RT_OBJECT(obj_spike, rt::GameObject)
public:
    void onCreate() override;
    void fields(rt::Fields& f) override;
    std::span<const rt::TypeInfo* const> collisionTypes() const override;
    void onCollision(rt::GameObject& other) override;
    void onAlarm(int n) override;
    void onDraw() override;

    double count = 1;  // spikes in the row
};

// Spikes that travel between two ends; they kill as the standing ones do.
class obj_motion_spike : public obj_spike {
    RT_OBJECT(obj_motion_spike, obj_spike)
public:
    Shuttle way;
    void fields(rt::Fields& f) override;
    void onBeginStep() override;
};
class obj_vertical_spike : public obj_spike {
    RT_OBJECT(obj_vertical_spike, obj_spike)
public:
    Shuttle way;
    void fields(rt::Fields& f) override;
    void onBeginStep() override;
};

// A shard of a broken soul: it flies, bounces off the blocks and fades.
class obj_death_cut : public rt::GameObject {
    RT_OBJECT(obj_death_cut, rt::GameObject)
public:
    void onCreate() override;
    void onStep() override;
    void onOutsideRoom() override { destroy(); }

private:
    bool place_solid(double dx, double dy) const;
};

// Breaks the soul into shards; `spike` brings it back once they are gone.
void soul_break(rt::GameObject& soul, rt::GameObject& spike);

// A gear of the tower's wall, turning in steps while the game runs.
class obj_rotategear : public rt::GameObject {
    RT_OBJECT(obj_rotategear, rt::GameObject)
public:
    void onCreate() override;
    void onAlarm(int n) override;
};

// The gear tiles of the room (layer 1000001) become turning gears.
void gears_from_tiles();

}  // namespace qm
