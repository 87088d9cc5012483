/*
 * Does stepping, colour choice and random ranges without keeping any state.
 */
#include "shell/legacy_helpers.h"

#include <algorithm>
#include <cmath>

#include "runtime/api.h"

namespace qm {

// From 9 toward 10 by 3 gives 10. A step away from the target leaves the value unchanged.
double spec_add(double value, double target, double step) {
    const double next = value + step;
    if (step > 0 && value < target) return std::clamp(next, value, target);
    return std::clamp(next, std::min(target, value), std::max(target, value));
}

rt::Color color_assigned(double a, double b, rt::Color c1, rt::Color c2) { return a == b ? c1 : c2; }

double random_ranger(double a, double b) { return std::min(a, b) + rt::random(std::fabs(b - a)); }

}  // namespace qm
