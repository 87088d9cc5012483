// Particles: one system per owner, particle types with frames, size, alpha
// ramp, direction, speed, spin and life, emitters over a rectangle.
//
// A particle is born with a life drawn from lifeMin..lifeMax frames, a size,
// direction, speed and orientation drawn from their ranges, a position drawn
// over the emitter's rectangle and, for randomFrame, a random frame. Each
// step() it ages one frame (and is gone once its age reaches its life),
// moves by its speed along its direction and turns by spin; then streams
// emit. Its alpha goes from alpha1 at birth to alpha2 at half its life to
// alpha3 at its end, linearly. draw() appends one DrawSprite a particle,
// oldest first, with the particle's alpha and its size as both scales (a
// type without a sprite draws a size x size square).
#pragma once

#include <vector>

#include "runtime/draw.h"
#include "runtime/types.h"

namespace rt {

class Random;
class SpriteStore;

struct ParticleType {
    int sprite = -1;
    bool randomFrame = false;
    double sizeMin = 1, sizeMax = 1;
    double alpha1 = 1, alpha2 = 1, alpha3 = 1;  // at birth, middle of life, death
    double dirMin = 0, dirMax = 0;
    double speedMin = 0, speedMax = 0;
    double orientMin = 0, orientMax = 0, spin = 0;
    bool relativeOrient = false;
    int lifeMin = 30, lifeMax = 30;
    Color color = c_white;
    // Frames to pick from for randomFrame; 0 asks the system's sprite store
    // (one frame without a store).
    int frames = 0;
};

struct Particle {
    int type = 0;
    double x = 0, y = 0, dir = 0, speed = 0, size = 1, angle = 0;
    int frame = 0, age = 0, life = 1;
};

struct Emitter {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int type = -1;
    int streamCount = 0;   // >0: that many a frame; <0: one every -n frames
    int clock = 0;
};

class ParticleSystem {
public:
    int addType(const ParticleType& t);
    ParticleType& type(int t) { return types_[size_t(t)]; }
    int addEmitter(double x1, double y1, double x2, double y2);
    void setEmitterRegion(int e, double x1, double y1, double x2, double y2);
    void burst(int emitter, int type, int count, Random& rnd);  // count < 0: one, with a chance of 1 in -count
    void stream(int emitter, int type, int perFrame);  // negative: one every -n frames
    void step(Random& rnd);
    void draw(DrawList& list) const;  // in Space::World
    void draw(DrawList& list, Space space) const;
    void clear() { particles_.clear(); }
    double depth = 0;
    const SpriteStore* sprites = nullptr;  // for frame counts of random frames
    const std::vector<Particle>& particles() const { return particles_; }
    int count() const { return int(particles_.size()); }
    // The alpha of a particle of type `t` at `age` of `life` frames.
    static double alphaAt(const ParticleType& t, int age, int life);

private:
    void spawn(const Emitter& e, int type, Random& rnd);
    std::vector<ParticleType> types_;
    std::vector<Emitter> emitters_;
    std::vector<Particle> particles_;
};

}  // namespace rt
