// Ambient pieces of the overworld's look: falling snow and the statue.
#pragma once

#include "runtime/object.h"

namespace rt {
class ParticleSystem;
}

namespace qm {

// Snow falling over the whole room: 30 flakes at once, then one every 5 frames.
class obj_snow : public rt::GameObject {
    RT_OBJECT(obj_snow, rt::GameObject)
public:
    void onCreate() override;
    void onAlarm(int n) override;
    void onRoomEnd() override;
    void onGameEnd() override;
    void onDestroy() override;

private:
    void release();
    rt::ParticleSystem* system_ = nullptr;
    int emitter_ = -1, flake_ = -1;
};

// The companion's statue: a still prop drawn by its depth.
class obj_goddess_kestrin : public rt::GameObject {
    RT_OBJECT(obj_goddess_kestrin, rt::GameObject)
public:
    void onCreate() override;
};

}  // namespace qm
