// Small helpers of the older screens.
#pragma once

#include "runtime/types.h"

namespace qm {

// value + step, kept between the value and the target, so that a value
// stepping toward its target never passes it.
double spec_add(double value, double target, double step);
// c1 when a equals b, else c2: color_selected's twin that gives the colour back.
rt::Color color_assigned(double a, double b, rt::Color c1, rt::Color c2);
// A random real between a and b, given in either order.
double random_ranger(double a, double b);

}  // namespace qm
