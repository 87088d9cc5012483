// A small, stable hash of an asset's name, so that generated stand-ins
// (their colours, tunes and details) are the same on every run and machine.
#pragma once

#include <cstdint>
#include <string_view>

namespace rt {

inline uint32_t name_hash(std::string_view s, uint32_t salt = 0) {
    uint32_t h = 2166136261u ^ salt;
    for (char c : s) {
        h ^= uint8_t(c);
        h *= 16777619u;
    }
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    h ^= h >> 12;
    return h;
}

}  // namespace rt
