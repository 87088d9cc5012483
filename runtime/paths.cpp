/*
 * Measures a path and finds the point at a fraction of its length. at() takes segment lengths off
 * the wanted distance until the rest fits in one, so equal steps of t cover equal distances
 * however the points are spaced.
 */
#include "runtime/paths.h"

#include <cmath>

namespace rt {

namespace {
double dist(const PathPoint& a, const PathPoint& b) { return std::hypot(b.x - a.x, b.y - a.y); }
}  // namespace

double Path::length() const {
    double len = 0;
    for (size_t i = 1; i < points.size(); ++i) len += dist(points[i - 1], points[i]);
    if (closed && points.size() > 1) len += dist(points.back(), points.front());
    return len;
}

// Open paths clamp t to 0..1; closed ones wrap it, 1 being the start again.
PathPoint Path::at(double t) const {
    if (points.empty()) return {};
    if (points.size() == 1 || std::isnan(t)) return points.front();
    if (closed) {
        t = std::fmod(t, 1.0);
        if (t < 0) t += 1;
    } else {
        t = t < 0 ? 0 : t > 1 ? 1 : t;
    }
    double total = length();
    if (total <= 0) return points.front();
    double want = t * total;
    const size_t segments = closed ? points.size() : points.size() - 1;
    for (size_t i = 0; i < segments; ++i) {
        const PathPoint& a = points[i];
        const PathPoint& b = points[(i + 1) % points.size()];
        double d = dist(a, b);
        // The last segment also takes what rounding leaves over. For an open path (0,0), (10,0),
        // (10,30) and t = 0.5, want is 20; 10 remain after the first segment, a third of the
        // second, giving (10,10).
        if (want <= d || i + 1 == segments) {
            double f = d > 0 ? want / d : 0;
            f = f < 0 ? 0 : f > 1 ? 1 : f;
            return {a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f};
        }
        want -= d;
    }
    return points.back();
}

}  // namespace rt
