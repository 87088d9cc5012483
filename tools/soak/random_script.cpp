/*
 * Moves a frame cursor from 1 towards the end and writes one random action at a time: of 100
 * draws, about 40 are walks, 40 key presses, 12 pad buttons and 8 touches. All choices come from
 * one generator, so adding or reordering a draw changes the rest of the script for the same seed.
 */
#include "tools/soak/random_script.h"

#include <random>
#include <vector>

namespace soak {

namespace {

const std::vector<const char*> kWalk = {"Up", "Down", "Left", "Right", "W", "A", "S", "D"};
// Repeated names weigh the choice: Z comes up 3 times in 9, X twice.
const std::vector<const char*> kPress = {"Z", "Z", "Z", "Enter", "X", "X", "Shift", "C", "Ctrl"};
const std::vector<const char*> kPad = {"a", "b", "x", "dpup", "dpdown", "dpleft", "dpright"};

template <class T>
const T& pick(std::mt19937_64& rng, const std::vector<T>& v) {
    // The range includes both ends, hence the - 1; the list must not be empty, or it would wrap.
    return v[std::uniform_int_distribution<size_t>(0, v.size() - 1)(rng)];
}

}  // namespace

// Escape is never pressed (held, it quits), nor F4 (full screen).
std::string random_script(uint64_t seed, long frames) {
    std::mt19937_64 rng(seed);
    auto between = [&rng](long lo, long hi) { return std::uniform_int_distribution<long>(lo, hi)(rng); };
    std::string out = "# soak script, seed " + std::to_string(seed) + "\n";
    long f = 1;
    while (f < frames) {
        const long kind = between(0, 99);
        const std::string at = std::to_string(f) + " ";
        if (kind < 40) {  // a walk, sometimes running
            const long len = between(3, 60);
            if (between(0, 3) == 0) out += at + "hold X " + std::to_string(len) + "\n";
            out += at + "hold " + pick(rng, kWalk) + " " + std::to_string(len) + "\n";
            f += len;
        } else if (kind < 80) {  // a key press
            out += at + "press " + pick(rng, kPress) + "\n";
            f += between(1, 12);
        } else if (kind < 92) {  // a pad button
            const std::string button = pick(rng, kPad);
            const long len = between(1, 20);
            out += at + "pad " + button + " down\n";
            out += std::to_string(f + len) + " pad " + button + " up\n";
            f += len + 1;
        } else {  // a touch, sometimes dragged
            const long x = between(0, 639), y = between(0, 479), len = between(1, 15);
            out += at + "touch " + std::to_string(x) + " " + std::to_string(y) + " down\n";
            if (between(0, 1) == 0)
                out += std::to_string(f + len / 2 + 1) + " touch " + std::to_string(between(0, 639)) + " " +
                       std::to_string(between(0, 479)) + " down\n";
            // The drag falls between down and up: with f = 10 and len = 5 they come at 10, 13 and
            // 16, and the next action starts at 17.
            out += std::to_string(f + len + 1) + " touch " + std::to_string(x) + " " + std::to_string(y) + " up\n";
            f += len + 2;
        }
    }
    return out;
}

}  // namespace soak
