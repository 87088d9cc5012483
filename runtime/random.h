// The one random generator of the game, seeded once at start-up. A fixed
// seed (--seed) also fixes every later reseed the game asks for.
// The distributions are computed here from the raw 64-bit numbers (not with
// std::uniform_*_distribution), so a seed gives the same numbers with every
// standard library.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <random>

namespace rt {

class Random {
public:
    Random();                      // seeded from std::random_device
    void fixSeed(uint64_t seed);   // reseeds now; every randomize() reseeds with this
    void randomize();              // new seed, or the fixed one
    void setSeed(uint64_t seed);

    double random(double n);                  // [0, n)
    double randomRange(double a, double b);   // [a, b)
    long irandom(long n);                     // 0..n inclusive (n..0 for n < 0)
    long irandomRange(long a, long b);        // a..b inclusive, either order
    uint64_t next() { return gen_(); }        // the raw generator
    template <class T>
    T choose(std::initializer_list<T> items) {
        if (items.size() == 0) return T{};
        auto i = size_t(irandom(long(items.size()) - 1));
        return *(items.begin() + i);
    }

private:
    std::mt19937_64 gen_;
    std::optional<uint64_t> fixed_;
};

}  // namespace rt
