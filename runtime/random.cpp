#include "runtime/random.h"

#include <utility>

namespace rt {

namespace {

uint64_t deviceSeed() {
    std::random_device rd;
    return uint64_t(rd()) << 32 ^ uint64_t(rd());
}

// [0, 1) from the top 53 bits.
double unit(std::mt19937_64& g) { return double(g() >> 11) * 0x1.0p-53; }

// Uniform in 0..bound-1 without modulo bias (bound > 0).
uint64_t below(std::mt19937_64& g, uint64_t bound) {
    const uint64_t threshold = (0 - bound) % bound;  // 2^64 mod bound
    for (;;) {
        uint64_t r = g();
        if (r >= threshold) return r % bound;
    }
}

// Uniform in lo..hi inclusive (lo <= hi), the whole range of long included.
long between(std::mt19937_64& g, long lo, long hi) {
    uint64_t span = uint64_t(hi) - uint64_t(lo);
    uint64_t r = span == UINT64_MAX ? g() : below(g, span + 1);
    return long(uint64_t(lo) + r);
}

}  // namespace

Random::Random() : gen_(deviceSeed()) {}

void Random::fixSeed(uint64_t seed) {
    fixed_ = seed;
    gen_.seed(seed);
}

void Random::randomize() { gen_.seed(fixed_ ? *fixed_ : deviceSeed()); }

void Random::setSeed(uint64_t seed) { gen_.seed(seed); }

double Random::random(double n) { return unit(gen_) * n; }

double Random::randomRange(double a, double b) { return a + unit(gen_) * (b - a); }

long Random::irandom(long n) { return n >= 0 ? between(gen_, 0, n) : between(gen_, n, 0); }

long Random::irandomRange(long a, long b) {
    if (a > b) std::swap(a, b);
    return between(gen_, a, b);
}

}  // namespace rt
