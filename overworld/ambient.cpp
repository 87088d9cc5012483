/*
 * Sets up snowfall as a particle system and a still statue. The engine's list owns the system,
 * while the snow object keeps a bare pointer and feeds it through a repeating alarm. The object
 * must therefore take the system out of the list when it ends.
 */
#include "overworld/ambient.h"

#include <algorithm>
#include <memory>

#include "core/helpers.h"
#include "runtime/api.h"

namespace qm {

namespace {
constexpr int kFlakeEvery = 5;
}

void obj_snow::onCreate() {
    visible = false;
    auto& systems = rt::engine().particleSystems;
    systems.push_back(std::make_unique<rt::ParticleSystem>());
    system_ = systems.back().get();
    system_->depth = -200;
    system_->sprites = &rt::engine().sprites;
    emitter_ = system_->addEmitter(0, 0, rt::room_width(), rt::room_height());
    rt::ParticleType t;
    t.sprite = rt::sprite_find("spr_snowflake");
    t.randomFrame = true;
    t.sizeMin = 0.3;
    t.sizeMax = 0.5;
    // Flakes fade in from a quarter to full opacity, then out to nothing.
    t.alpha1 = 0.25;
    t.alpha2 = 1;
    t.alpha3 = 0;
    t.dirMin = 260;
    t.dirMax = 280;
    // At 0.7 px a frame for the longest life of 480 frames, a flake drifts at most 336 px.
    t.speedMin = 0.5;
    t.speedMax = 0.7;
    t.orientMin = 260;
    t.orientMax = 280;
    t.spin = 0.05;
    t.lifeMin = 0;
    t.lifeMax = 480;
    flake_ = system_->addType(t);
    system_->burst(emitter_, flake_, 30, rt::engine().random);
    alarm[0] = kFlakeEvery;
}

void obj_snow::onAlarm(int n) {
    if (n != 0 || !system_) return;
    system_->burst(emitter_, flake_, 1, rt::engine().random);
    alarm[0] = kFlakeEvery;
}

void obj_snow::release() {
    if (!system_) return;
    auto& systems = rt::engine().particleSystems;
    // Erasing the entry destroys the system, so the pointer is cleared at once. That makes a
    // second call, such as room end followed by destruction, do nothing.
    std::erase_if(systems, [this](const std::unique_ptr<rt::ParticleSystem>& s) { return s.get() == system_; });
    system_ = nullptr;
}

void obj_snow::onRoomEnd() { release(); }
void obj_snow::onGameEnd() { release(); }
void obj_snow::onDestroy() { release(); }

void obj_goddess_kestrin::onCreate() {
    sprite_index = rt::sprite_find("spr_goddess_kestrin");
    scr_depth(*this);
    image_speed = 0;
}

}  // namespace qm
