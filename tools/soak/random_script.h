// Random input scripts for the soak: walking (and running), confirming,
// cancelling, menus, pad presses and touches, written in the headless
// runner's script format so that a failing run can be replayed by hand.
#pragma once

#include <cstdint>
#include <string>

namespace soak {

// A script of `frames` frames from `seed`; the same seed gives the same script.
std::string random_script(uint64_t seed, long frames);

}  // namespace soak
