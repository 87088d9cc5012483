/*
 * Blends colours and converts hue, saturation and value to the packed colour number. Both
 * functions compute in doubles and pass each part through one rounding and clamping step, so
 * packing never wraps a value past 255.
 */
#include "runtime/types.h"

#include <algorithm>
#include <cmath>

namespace rt {

namespace {
int channel(double v) {
    if (!(v > 0)) return 0;  // NaN too
    if (v >= 255) return 255;
    return int(std::lround(v));
}
}  // namespace

Color merge_color(Color a, Color b, double amount) {
    if (!(amount > 0)) amount = 0;  // NaN too
    if (amount > 1) amount = 1;
    // Half way from 0 to 255 is 127.5, which rounds to 128.
    auto mix = [amount](int x, int y) { return channel(x + (y - x) * amount); };
    return make_color_rgb(mix(color_get_red(a), color_get_red(b)),
                          mix(color_get_green(a), color_get_green(b)),
                          mix(color_get_blue(a), color_get_blue(b)));
}

// Hue, saturation and value each 0..255 (a hue of 255 is red again).
Color make_color_hsv(double h, double s, double v) {
    auto unit = [](double x) { return std::clamp(std::isnan(x) ? 0.0 : x, 0.0, 255.0) / 255.0; };
    double hh = std::isnan(h) ? 0 : std::fmod(h, 255.0);
    if (hh < 0) hh += 255;
    double S = unit(s), V = unit(v);
    // With full saturation and value, a hue of 85 gives sector 2 and f 0, so p and t are 0 and the
    // result is pure green.
    double sector = hh / 255.0 * 6.0;
    int i = int(std::floor(sector));
    double f = sector - i;
    // Adding 255 to a tiny negative hue can round to exactly 255, which gives sector 6; the modulo
    // takes it back to case 0.
    i %= 6;
    double p = V * (1 - S), q = V * (1 - S * f), t = V * (1 - S * (1 - f));
    double r = 0, g = 0, b = 0;
    switch (i) {
        case 0: r = V; g = t; b = p; break;
        case 1: r = q; g = V; b = p; break;
        case 2: r = p; g = V; b = t; break;
        case 3: r = p; g = q; b = V; break;
        case 4: r = t; g = p; b = V; break;
        default: r = V; g = p; b = q; break;
    }
    return make_color_rgb(channel(r * 255), channel(g * 255), channel(b * 255));
}

}  // namespace rt
