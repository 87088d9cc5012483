// The one random generator of the game, seeded once at start-up. A fixed
// seed (--seed) also fixes every later reseed the game asks for.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <random>

namespace rt {

class Random {
public:
    Random();
    void fixSeed(uint64_t seed);   // every randomize() reseeds with this
    void randomize();              // new seed, or the fixed one
    void setSeed(uint64_t seed);

    double random(double n);                  // [0, n)
    double randomRange(double a, double b);   // [a, b)
    long irandom(long n);                     // 0..n inclusive
    long irandomRange(long a, long b);        // a..b inclusive
    template <class T>
    T choose(std::initializer_list<T> items) {
        auto i = size_t(irandom(long(items.size()) - 1));
        return *(items.begin() + i);
    }

private:
    std::mt19937_64 gen_;
    std::optional<uint64_t> fixed_;
};

}  // namespace rt
