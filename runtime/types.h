// Small value types shared by every part of the runtime.
#pragma once

#include <cstdint>

namespace rt {

// Colours are 24-bit numbers with red in the low byte and blue in the high
// byte, as the game writes them (16777215 white, 65535 yellow, 255 red).
using Color = uint32_t;

constexpr Color c_white = 16777215;
constexpr Color c_black = 0;
constexpr Color c_red = 255;
constexpr Color c_yellow = 65535;
constexpr Color c_lime = 65280;
constexpr Color c_blue = 16711680;
constexpr Color c_gray = 8421504;
constexpr Color c_orange = 4235519;
constexpr Color c_purple = 8388736;
constexpr Color c_aqua = 16776960;

constexpr Color make_color_rgb(int r, int g, int b) {
    return Color(r & 255) | Color(g & 255) << 8 | Color(b & 255) << 16;
}
constexpr int color_get_red(Color c) { return int(c & 255); }
constexpr int color_get_green(Color c) { return int(c >> 8 & 255); }
constexpr int color_get_blue(Color c) { return int(c >> 16 & 255); }
Color merge_color(Color a, Color b, double amount);
Color make_color_hsv(double h, double s, double v);  // each 0..255

struct Box {  // an axis-aligned box, inclusive of left/top, exclusive of right/bottom
    double left = 0, top = 0, right = 0, bottom = 0;
    bool overlaps(const Box& o) const {
        return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
    }
    bool contains(double x, double y) const {
        return x >= left && x < right && y >= top && y < bottom;
    }
};

}  // namespace rt
