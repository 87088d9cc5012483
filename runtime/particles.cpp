/*
 * Keeps a pool of short-lived particles and turns it into draw commands. Types and emitters are
 * registered first and then named by the index they were given; burst() spawns at once, while
 * stream() leaves a standing order that step() carries out. spawn() fixes a particle's random
 * values at birth, so step() just ages, moves and turns it, and draw() works out its alpha from
 * its age. step() is meant to run once a frame, as ages, speeds and stream rates count in steps.
 */
#include "runtime/particles.h"

#include <algorithm>
#include <cmath>

#include "runtime/assets.h"
#include "runtime/random.h"

namespace rt {

namespace {
constexpr double kDegToRad = 3.14159265358979323846 / 180.0;
}

int ParticleSystem::addType(const ParticleType& t) {
    types_.push_back(t);
    return int(types_.size()) - 1;
}

int ParticleSystem::addEmitter(double x1, double y1, double x2, double y2) {
    Emitter e;
    e.x1 = x1;
    e.y1 = y1;
    e.x2 = x2;
    e.y2 = y2;
    emitters_.push_back(e);
    return int(emitters_.size()) - 1;
}

void ParticleSystem::setEmitterRegion(int e, double x1, double y1, double x2, double y2) {
    if (e < 0 || size_t(e) >= emitters_.size()) return;
    Emitter& em = emitters_[size_t(e)];
    em.x1 = x1;
    em.y1 = y1;
    em.x2 = x2;
    em.y2 = y2;
}

// A negative count makes one particle with a chance of 1 in -count.
void ParticleSystem::burst(int emitter, int type, int count, Random& rnd) {
    if (emitter < 0 || size_t(emitter) >= emitters_.size()) return;
    if (type < 0 || size_t(type) >= types_.size()) return;
    const Emitter& e = emitters_[size_t(emitter)];
    if (count < 0) {
        // With a count of -4 the draw must fall below 0.25, so one particle appears in about a
        // quarter of the calls.
        if (rnd.random(1) * double(-count) < 1) spawn(e, type, rnd);
        return;
    }
    for (int i = 0; i < count; ++i) spawn(e, type, rnd);
}

void ParticleSystem::stream(int emitter, int type, int perFrame) {
    if (emitter < 0 || size_t(emitter) >= emitters_.size()) return;
    Emitter& e = emitters_[size_t(emitter)];
    // The type is stored unchecked; step() skips the emitter while it is out of range. Resetting
    // the clock makes a repeated call start the wait of a negative rate again.
    e.type = type;
    e.streamCount = perFrame;
    e.clock = 0;
}

void ParticleSystem::spawn(const Emitter& e, int type, Random& rnd) {
    const ParticleType& t = types_[size_t(type)];
    Particle p;
    p.type = type;
    // The order of these draws is part of the result: with a fixed seed, moving or adding one
    // changes every later random number.
    p.x = rnd.randomRange(e.x1, e.x2);
    p.y = rnd.randomRange(e.y1, e.y2);
    p.size = rnd.randomRange(t.sizeMin, t.sizeMax);
    p.dir = rnd.randomRange(t.dirMin, t.dirMax);
    p.speed = rnd.randomRange(t.speedMin, t.speedMax);
    p.angle = rnd.randomRange(t.orientMin, t.orientMax);
    // At least one frame of life, even if the type's range reaches zero or below.
    p.life = int(std::max(1L, rnd.irandomRange(t.lifeMin, t.lifeMax)));
    if (t.randomFrame) {
        int frames = t.frames;
        if (frames <= 0) frames = sprites && sprites->valid(t.sprite) ? sprites->get(t.sprite).frames : 1;
        p.frame = frames > 1 ? int(rnd.irandom(frames - 1)) : 0;
    }
    particles_.push_back(p);
}

void ParticleSystem::step(Random& rnd) {
    // Ageing comes before the motion and the streams, so a particle born below is drawn at its
    // birth position with age 0. A life of 1 ends at the next step.
    std::erase_if(particles_, [](Particle& p) { return ++p.age >= p.life; });
    for (Particle& p : particles_) {
        p.x += std::cos(p.dir * kDegToRad) * p.speed;
        // Room y grows downwards, so a direction of 90 degrees has to lower y to go up.
        p.y -= std::sin(p.dir * kDegToRad) * p.speed;
        if (p.type >= 0 && size_t(p.type) < types_.size()) p.angle += types_[size_t(p.type)].spin;
    }
    for (Emitter& e : emitters_) {
        if (e.type < 0 || size_t(e.type) >= types_.size() || e.streamCount == 0) continue;
        if (e.streamCount > 0) {
            for (int i = 0; i < e.streamCount; ++i) spawn(e, e.type, rnd);
        } else if (++e.clock >= -e.streamCount) {
            // For a rate of -3 the clock reads 1, 2, 3 and a particle is born on the third step,
            // then the count starts over.
            e.clock = 0;
            spawn(e, e.type, rnd);
        }
    }
}

double ParticleSystem::alphaAt(const ParticleType& t, int age, int life) {
    double f = life > 0 ? double(age) / double(life) : 0;
    f = std::clamp(f, 0.0, 1.0);
    // With alphas 0, 1, 0 and a life of 40, age 10 gives f = 0.25, half way up the first ramp:
    // alpha 0.5.
    if (f < 0.5) return t.alpha1 + (t.alpha2 - t.alpha1) * (f / 0.5);
    return t.alpha2 + (t.alpha3 - t.alpha2) * ((f - 0.5) / 0.5);
}

void ParticleSystem::draw(DrawList& list) const { draw(list, Space::World); }

void ParticleSystem::draw(DrawList& list, Space space) const {
    for (const Particle& p : particles_) {
        if (p.type < 0 || size_t(p.type) >= types_.size()) continue;
        const ParticleType& t = types_[size_t(p.type)];
        double alpha = alphaAt(t, p.age, p.life);
        if (t.sprite >= 0) {
            DrawSprite s;
            s.sprite = t.sprite;
            s.frame = p.frame;
            s.x = p.x;
            s.y = p.y;
            s.xscale = p.size;
            s.yscale = p.size;
            s.angle = p.angle + (t.relativeOrient ? p.dir : 0);
            s.color = t.color;
            s.alpha = alpha;
            list.push(space, s);
        } else {
            DrawRect r;
            double h = p.size / 2;
            r.x1 = p.x - h;
            r.y1 = p.y - h;
            r.x2 = p.x + h;
            r.y2 = p.y + h;
            r.color = t.color;
            r.alpha = alpha;
            list.push(space, r);
        }
    }
}

}  // namespace rt
