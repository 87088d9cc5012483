// Predefined paths that instances follow: points joined by straight lines,
// open or closed, walked at a speed in pixels per frame.
#pragma once

#include <string>
#include <vector>

namespace rt {

struct PathPoint { double x = 0, y = 0; };

struct Path {
    std::string name;
    std::vector<PathPoint> points;
    bool closed = false;
    double length() const;
    // The point at fraction t (0..1) of the length.
    PathPoint at(double t) const;
};

enum class PathEnd { Stop, Restart, Continue, Reverse };

}  // namespace rt
