// Generated stand-in art: every sprite without a picture in data/art is drawn
// from its manifest entry, keeping its size and origin, in a look that says
// what it stands for. Deterministic: the same entry always gives the same pixels.
//
// Looks and their parameters (colours are R,G,B, #RRGGBB or a name such as
// white, black, red, yellow, orange, lime, green, blue, aqua, purple, pink,
// brown, gray):
//   heart   the soul: colour (red), style=normal|broken (broken frames split apart)
//   figure  a character: colour (shirt), hair, skin, pants, facing=down|up|left|right
//           (default from a _d/_u/_l/_r name ending); frames walk: even frames
//           stand, odd frames step with alternating legs and a bob
//   face    a portrait: colour (hair), skin, eyes, mood=neutral|happy|sad|angry|surprised;
//           frames animate the mouth (closed, half, open, half, ...)
//   box     a crate with planks and an outline: colour
//   prop    a rounded, top-lit object with an outline: colour
//   wall    bricks: colour
//   floor   tiles with speckles, tileable: colour, tile=PIXELS
//   bullet  a small shape: colour (white), shape=circle|diamond|star|square|cross
//   ring    a circle outline: colour (white), width=PIXELS
//   button  a battle button: text=FIGHT, colour (orange); frame 1 is the lit one (yellow, soul on the icon)
//   frame   a 9-slice box frame: colour (white), fill (black, or "none"), border=PIXELS
//   bar     a bar with a lit top edge: colour; odd frames flash
//   label   text in a tiny 3x5 pixel font: text, colour (white), bg
//   noise   static, new for every frame: colour (white), density=0..1
//   solid   one plain colour: colour, alpha=0..1
//   spark   a star that shrinks and fades over the frames: colour
//   light   a soft round light, opaque in the middle: colour (white)
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "runtime/assets.h"
#include "runtime/data_file.h"
#include "runtime/name_hash.h"
#include "runtime/tinyfont.h"

namespace rt {

// ---------------------------------------------------------------- tiny font

namespace {

// Rows are stored as one string of 15 characters, top row first, so the cell in column x of row y
// is character 3 * y + x. A string shorter than 15 leaves its remaining cells blank.
struct TinyChar {
    char c;
    const char* rows;  // 5 rows of 3, '#' = ink
};

// clang-format off
const TinyChar kTiny[] = {
    {'A', " # # ##### ## #"}, {'B', "## # ### # ### "}, {'C', " ###  #  #   ##"}, {'D', "## # ## ## ### "},
    {'E', "####  ## #  ###"}, {'F', "####  ## #  #  "}, {'G', " ###  # ## # ##"}, {'H', "# ## ##### ## #"},
    {'I', "### #  #  # ###"}, {'J', "  #  #  ## # # "}, {'K', "# ## ### # ## #"}, {'L', "#  #  #  #  ###"},
    {'M', "# ######## ## #"}, {'N', "## # ## ## ## #"}, {'O', " # # ## ## # # "}, {'P', "## # ### #  #  "},
    {'Q', " # # ## ###  ##"}, {'R', "## # ### # ## #"}, {'S', " ###   #   ### "}, {'T', "### #  #  #  # "},
    {'U', "# ## ## ## ####"}, {'V', "# ## ## ## # # "}, {'W', "# ## ######## #"}, {'X', "# ## # # # ## #"},
    {'Y', "# ## # #  #  # "}, {'Z', "###  # # #  ###"}, {'0', "#### ## ## ####"}, {'1', " # ##  #  # ###"},
    {'2', "##   # # #  ###"}, {'3', "##   # #   ### "}, {'4', "# ## ####  #  #"}, {'5', "####  ##   ### "},
    {'6', " ###  #### ####"}, {'7', "###  # #  #  # "}, {'8', "#### ##### ####"}, {'9', "#### ####  ### "},
    {'!', " #  #  #     # "}, {'?', "##   # #     # "}, {'.', "             # "}, {',', "          # #  "},
    {':', "    #     #    "}, {';', "    #     # #  "}, {'-', "      ###      "}, {'+', "    # ### #    "},
    {'*', "# # # # #      "}, {'/', "  #  # # #  #  "}, {'\\', "#  #   #   #  #"}, {'(', " # #  #  #   # "},
    {')', " #   #  #  # # "}, {'[', "## #  #  #  ## "}, {']', " ##  #  #  # ##"}, {'<', "  # # #   #   #"},
    {'>', "#   #   # # #  "}, {'=', "   ###   ###   "}, {'_', "            ###"}, {'\'', " #  #          "},
    {'"', "# ## #         "}, {'#', "# ##### ##### #"}, {'%', "# #  # # #  # #"}, {'&', " # # # # # # ##"},
    {'$', " ####  #  #### "}, {'@', "#### #####   ##"}, {'^', " # # #         "}, {'`', "#   #          "},
    {'|', " #  #  #  #  # "}, {'~', "   ##  ##      "}, {'{', " ## # ##  #  ##"}, {'}', "##  #  ## # ## "},
};
// clang-format on

struct TinyTable {
    // Bit i holds character i of the row string. For 'L' the ink sits at 0, 3, 6, 9, 12, 13 and
    // 14, which gives 0x7249. Both arrays are indexed by ASCII code, so a character put into kTiny
    // must be below 128.
    uint16_t bits[128] = {};
    bool has[128] = {};
    TinyTable() {
        for (const TinyChar& t : kTiny) {
            uint16_t b = 0;
            // Taking the length first keeps the loop inside the string when an entry has fewer
            // than 15 characters.
            size_t n = std::strlen(t.rows);
            for (size_t i = 0; i < 15 && i < n; ++i)
                if (t.rows[i] == '#') b = uint16_t(b | (1u << i));
            bits[int(t.c)] = b;
            has[int(t.c)] = true;
        }
        // The space has no entry in kTiny and its bits stay 0. Marking it here lets tiny_has tell
        // a deliberate blank from a character the font cannot draw.
        has[int(' ')] = true;
    }
};

// The table is built on the first call and then shared. Being a function-local static, it is ready
// even when another static initialiser asks for a glyph before main starts.
const TinyTable& tiny() {
    static const TinyTable t;
    return t;
}

// The font has capitals and no lower-case letters, so a to z are moved down by 32 to A to Z. Other
// code points pass through unchanged, including those outside ASCII.
char32_t tinyUpper(char32_t c) { return (c >= U'a' && c <= U'z') ? c - 32 : c; }

}  // namespace

// Returns 0 both for a space and for a character without a glyph. A caller that must tell the two
// apart has to ask tiny_has. The range test comes before the lookup because the table ends at 127.
uint16_t tiny_glyph(char32_t c) {
    c = tinyUpper(c);
    return c < 128 ? tiny().bits[c] : 0;
}
bool tiny_has(char32_t c) {
    c = tinyUpper(c);
    return c < 128 && tiny().has[c];
}

// ---------------------------------------------------------------- helpers

namespace {

struct Rgb {
    int r = 0, g = 0, b = 0;
};

// Limits first, then rounds half up, so 127.5 becomes 128. The drawing code relies on channels
// staying within 0 to 255, because Canvas::set packs them into bytes without masking.
int clamp255(double v) { return v < 0 ? 0 : v > 255 ? 255 : int(v + 0.5); }
// Linear blend per channel: t = 0 gives a and t = 1 gives b. With t = 0.25, a channel going from
// 200 to 0 becomes 150. t itself is not limited, but the resulting channels are.
Rgb mix(Rgb a, Rgb b, double t) {
    return {clamp255(a.r + (b.r - a.r) * t), clamp255(a.g + (b.g - a.g) * t), clamp255(a.b + (b.b - a.b) * t)};
}
Rgb lighter(Rgb c, double t) { return mix(c, {255, 255, 255}, t); }
Rgb darker(Rgb c, double t) { return mix(c, {0, 0, 0}, t); }
// h is measured in turns, not degrees, and fmod wraps it at 1. It is then split into six sectors,
// with f as the position inside the sector. For h = 0.5 the sector is 3 and f is 0, so q equals v
// and green and blue are both at full v, with red at p: a cyan.
Rgb hsv(double h, double s, double v) {
    h = std::fmod(h, 1.0) * 6;
    int i = int(h);
    double f = h - i, p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    double r, g, b;
    switch (i % 6) {
    case 0: r = v, g = t, b = p; break;
    case 1: r = q, g = v, b = p; break;
    case 2: r = p, g = v, b = t; break;
    case 3: r = p, g = q, b = v; break;
    case 4: r = t, g = p, b = v; break;
    default: r = v, g = p, b = q; break;
    }
    return {clamp255(r * 255), clamp255(g * 255), clamp255(b * 255)};
}

// Mixes three numbers into one well-scattered value, used for speckles, brick shades and static.
// Unsigned arithmetic wraps by definition, so the same inputs give the same picture on every
// platform. Changing a constant here changes the look of the generated walls, floors and noise.
uint32_t hash3(uint32_t a, uint32_t b, uint32_t c) {
    uint32_t h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA77u ^ (c + 0x165667B1u) * 0xC2B2AE3Du;
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    h *= 0x846ca68bu;
    h ^= h >> 16;
    return h;
}
// Maps the low 24 bits to the range from 0 up to but not including 1. Callers shift the hash right
// before the call to draw a second number from partly different bits.
double unit(uint32_t h) { return double(h & 0xffffff) / double(0x1000000); }

// A pleasant colour for a name: a hue from the hash, moderate saturation.
Rgb nameColour(std::string_view name, uint32_t salt = 0) {
    uint32_t h = name_hash(name, salt);
    return hsv(unit(h), 0.40 + 0.25 * unit(h >> 7), 0.72 + 0.18 * unit(h >> 13));
}

// Tries a colour name, then #RRGGBB, then R,G,B. Names are matched exactly, in lower case. out is
// written only on success, so a caller may preset it with a default.
bool parseColour(const std::string& s, Rgb& out) {
    static const struct {
        const char* name;
        Rgb c;
    } named[] = {{"white", {255, 255, 255}}, {"black", {0, 0, 0}},      {"red", {255, 0, 0}},
                 {"yellow", {255, 255, 0}},  {"orange", {255, 128, 39}}, {"lime", {0, 255, 0}},
                 {"green", {40, 170, 60}},   {"blue", {40, 80, 230}},    {"aqua", {0, 255, 255}},
                 {"purple", {150, 60, 200}}, {"pink", {255, 140, 190}},  {"brown", {130, 85, 50}},
                 {"gray", {128, 128, 128}},  {"grey", {128, 128, 128}}};
    for (const auto& n : named)
        if (s == n.name) return out = n.c, true;
    if (s.size() == 7 && s[0] == '#') {
        char* end = nullptr;
        unsigned long v = std::strtoul(s.c_str() + 1, &end, 16);
        // strtoul stops at the first character that is not a hex digit, so "#12G456" ends early
        // and is refused here. A good value such as "#FF8000" is split by the shifts below into
        // 255, 128 and 0.
        if (end != s.c_str() + 7) return false;
        out = {int(v >> 16 & 255), int(v >> 8 & 255), int(v & 255)};
        return true;
    }
    int v[3], k = 0;
    size_t i = 0;
    while (k < 3) {
        size_t j = s.find(',', i);
        std::string part = s.substr(i, j == std::string::npos ? std::string::npos : j - i);
        // At most three digits are let through, so atoi cannot overflow, and the test after it
        // refuses 256 to 999. A blank is not a digit, so "255, 0,0" is refused as well.
        if (part.empty() || part.size() > 3 || !std::all_of(part.begin(), part.end(), ::isdigit)) return false;
        v[k] = std::atoi(part.c_str());
        if (v[k] > 255) return false;
        ++k;
        // The last number has no comma after it. Leaving here with fewer than three numbers, as
        // for "255,0", leaves k at 2 and the check below the loop refuses it.
        if (j == std::string::npos) break;
        i = j + 1;
    }
    if (k != 3 || s.find(',', s.rfind(',') + 1) != std::string::npos) return false;
    // The loop stops after three numbers without looking at what follows them. Counting the commas
    // is what refuses "1,2,3,4" and "1,2,3,".
    if (std::count(s.begin(), s.end(), ',') != 2) return false;
    out = {v[0], v[1], v[2]};
    return true;
}

using Params = std::map<std::string, std::string>;

// The default stands in for an absent key, not for an empty value: a key given with an empty value
// returns the empty string. The label and button looks test for that themselves and fall back to
// the sprite name.
std::string param(const Params& p, const char* key, const std::string& def = "") {
    auto it = p.find(key);
    return it == p.end() ? def : it->second;
}
// Accepts "color" when the key asked for is "colour" and that spelling is absent. A value that
// does not parse gives the default without a message; standin_check is the place where bad colours
// are reported.
Rgb colourParam(const Params& p, const char* key, Rgb def) {
    auto it = p.find(key);
    if (it == p.end() && std::strcmp(key, "colour") == 0) it = p.find("color");
    Rgb c;
    return (it != p.end() && parseColour(it->second, c)) ? c : def;
}
double numParam(const Params& p, const char* key, double def) {
    auto it = p.find(key);
    if (it == p.end()) return def;
    char* end = nullptr;
    double v = std::strtod(it->second.c_str(), &end);
    // The number must reach the end of the text, so "12px" gives the default instead of 12.
    return (end && *end == 0) ? v : def;
}

// A frame being drawn.
struct Canvas {
    int w, h;
    // One value per pixel, row by row, with red in the lowest byte, then green, blue and alpha on
    // top. Opaque 255,128,39 is stored as 0xFF2780FF. The canvas starts at 0, which is fully
    // transparent.
    std::vector<uint32_t> px;
    Canvas(int w_, int h_) : w(w_), h(h_), px(size_t(w_) * size_t(h_), 0) {}
    bool in(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h; }
    // Reading outside the canvas gives a transparent pixel. rim and outline depend on this, since
    // they look at neighbours without checking the borders.
    uint32_t get(int x, int y) const { return in(x, y) ? px[size_t(y) * size_t(w) + size_t(x)] : 0; }
    // A pixel counts as drawn when its alpha is not zero, whatever its colour, so opaque black is
    // ink too.
    bool ink(int x, int y) const { return (get(x, y) >> 24) != 0; }
    Rgb rgb(int x, int y) const {
        uint32_t p = get(x, y);
        return {int(p & 255), int(p >> 8 & 255), int(p >> 16 & 255)};
    }
    // Replaces the old pixel, alpha included; nothing is blended, so later shapes cover earlier
    // ones and the drawing order is the stacking order. Writes outside the canvas are dropped,
    // which lets the looks draw past the edges on tiny sprites.
    void set(int x, int y, Rgb c, int a = 255) {
        if (in(x, y)) px[size_t(y) * size_t(w) + size_t(x)] = uint32_t(c.r) | uint32_t(c.g) << 8 | uint32_t(c.b) << 16 | uint32_t(a) << 24;
    }
    void clear(int x, int y) {
        if (in(x, y)) px[size_t(y) * size_t(w) + size_t(x)] = 0;
    }
    // Both corners belong to the box, so a single pixel has x0 == x1. If the second corner lies
    // before the first, nothing is drawn, and several looks rely on this at small sizes. Clipping
    // is done in the loop bounds, so a box far larger than the canvas costs no extra time.
    void rect(int x0, int y0, int x1, int y1, Rgb c, int a = 255) {  // inclusive
        for (int y = std::max(0, y0); y <= std::min(h - 1, y1); ++y)
            for (int x = std::max(0, x0); x <= std::min(w - 1, x1); ++x) set(x, y, c, a);
    }
    // Pixels whose centre lies in the ellipse around (cx, cy).
    template <class F>
    void ellipse(double cx, double cy, double rx, double ry, F colourAt) {
        // A zero or negative radius draws nothing; this also keeps the divisions below defined.
        if (rx <= 0 || ry <= 0) return;
        for (int y = std::max(0, int(cy - ry - 1)); y <= std::min(h - 1, int(cy + ry + 1)); ++y)
            for (int x = std::max(0, int(cx - rx - 1)); x <= std::min(w - 1, int(cx + rx + 1)); ++x) {
                // Offsets are taken from the pixel centre and scaled by the radii, so they run
                // from -1 to 1 across the ellipse. They are passed to the callback, which uses
                // them to shade or to divide the shape into zones, independent of the sprite size.
                double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
                double d = dx * dx + dy * dy;
                if (d <= 1) colourAt(x, y, dx, dy);
            }
    }
    void ellipse(double cx, double cy, double rx, double ry, Rgb c) {
        ellipse(cx, cy, rx, ry, [&](int x, int y, double, double) { set(x, y, c); });
    }
    void line(int x0, int y0, int x1, int y1, Rgb c) {
        int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0), sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
        // Integer line stepping that works in any direction and includes both ends. From (0,0) to
        // (3,1), err starts at 2; e2 is 4, then 2, then 6, so x moves each time and y moves on the
        // second step. The pixels are (0,0), (1,0), (2,1) and (3,1).
        int err = dx + dy;
        for (;;) {
            set(x0, y0, c);
            if (x0 == x1 && y0 == y1) break;
            int e2 = 2 * err;
            if (e2 >= dy) err += dy, x0 += sx;
            if (e2 <= dx) err += dx, y0 += sy;
        }
    }
    // Surrounds the drawn shape with a dark outline (in the transparent pixels
    // next to it), tinted by the colour it borders.
    void outline(double darkness = 0.72) {
        // Neighbours are read from px while results go to a copy. Writing into px directly would
        // turn fresh outline pixels into ink for the next pixel, and the outline would smear to
        // the right and downwards.
        std::vector<uint32_t> out = px;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                if (ink(x, y)) continue;
                // Left, right, above, below: the first drawn neighbour in this order gives the
                // tint. Diagonals are not looked at, so the outline stays one pixel thin at
                // corners. It can only appear where the shape leaves free pixels inside the
                // canvas.
                const int nx[4] = {x - 1, x + 1, x, x};
                const int ny[4] = {y, y, y - 1, y + 1};
                for (int k = 0; k < 4; ++k)
                    if (ink(nx[k], ny[k])) {
                        Rgb c = darker(rgb(nx[k], ny[k]), darkness);
                        out[size_t(y) * size_t(w) + size_t(x)] =
                            uint32_t(c.r) | uint32_t(c.g) << 8 | uint32_t(c.b) << 16 | 0xff000000u;
                        break;
                    }
            }
        px.swap(out);
    }
    // Darkens the pixels of the shape that touch its edge.
    void rim(double darkness) {
        std::vector<uint32_t> out = px;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                if (!ink(x, y)) continue;
                // Pixels on the border of the canvas count as edge pixels too, because their outer
                // neighbour reads as transparent. Unlike outline, this recolours the shape itself,
                // so it suits shapes that fill the whole canvas.
                if (!ink(x - 1, y) || !ink(x + 1, y) || !ink(x, y - 1) || !ink(x, y + 1)) {
                    Rgb c = darker(rgb(x, y), darkness);
                    // The pixel keeps its own alpha; only the colour gets darker.
                    out[size_t(y) * size_t(w) + size_t(x)] = uint32_t(c.r) | uint32_t(c.g) << 8 |
                                                            uint32_t(c.b) << 16 | (get(x, y) & 0xff000000u);
                }
            }
        px.swap(out);
    }
    // Text in the tiny font at a whole-number scale, top-left at (x, y).
    void text(const std::u32string& s, int x, int y, int scale, Rgb c) {
        int pen = x;
        for (char32_t ch : s) {
            uint16_t g = tiny_glyph(ch);
            for (int gy = 0; gy < 5; ++gy)
                for (int gx = 0; gx < 3; ++gx)
                    if (tiny_ink(g, gx, gy)) rect(pen + gx * scale, y + gy * scale, pen + gx * scale + scale - 1, y + gy * scale + scale - 1, c);
            // Three columns of glyph and one of space. The pen also moves on for a character
            // without a glyph, leaving a gap. A text of n characters therefore covers 4 * n *
            // scale - scale pixels, the last space not counted: 38 for five letters at scale 2.
            pen += 4 * scale;
        }
    }
    Image image() const {
        Image img;
        img.w = w;
        img.h = h;
        img.pixels = px;
        return img;
    }
};

// Works byte by byte, so a character that UTF-8 stores in two bytes becomes two question marks.
// The result has exactly one entry per byte, which the width calculations of the callers use.
std::u32string asciiText(const std::string& s) {
    std::u32string out;
    for (unsigned char c : s) out.push_back(c < 128 ? char32_t(c) : U'?');
    return out;
}

// The name without its kind prefix ("spr_fightbt" -> "fightbt").
std::string stem(std::string_view name) {
    std::string s(name);
    // Removes one prefix at most and then returns, so "bg_tile_x" becomes "tile_x".
    for (const char* p : {"spr_", "bg_", "tile_", "obj_"})
        if (s.rfind(p, 0) == 0) return s.substr(std::strlen(p));
    return s;
}

// Splits at '_' and '-' and lowers the case. Empty pieces are dropped, so "spr_Kid__walk-l" gives
// spr, kid, walk and l, and doubled or trailing separators do no harm.
std::vector<std::string> tokens(std::string_view name) {
    std::vector<std::string> out;
    std::string cur;
    for (char c : name) {
        if (c == '_' || c == '-') {
            if (!cur.empty()) out.push_back(cur);
            cur.clear();
        } else {
            cur.push_back(char(std::tolower(static_cast<unsigned char>(c))));
        }
    }
    if (!cur.empty()) out.push_back(cur);
    return out;
}

std::string facingFromName(std::string_view name) {
    auto t = tokens(name);
    // A name of one piece has no ending to read, so a sprite called just "up" faces down. The
    // whole name is split here, prefix included, so "spr_u" has two pieces and faces up.
    if (t.size() >= 2) {
        const std::string& last = t.back();
        if (last == "d" || last == "down") return "down";
        if (last == "u" || last == "up") return "up";
        if (last == "l" || last == "left") return "left";
        if (last == "r" || last == "right") return "right";
    }
    return "down";
}

// ---------------------------------------------------------------- looks

void drawHeart(Canvas& cv, Rgb col, bool broken, int frame) {
    int w = cv.w, h = cv.h;
    // Two lobes and a point; the split of a broken heart grows with the frame.
    double gap = broken ? std::min(frame, 4) * std::max(1.0, w / 16.0) : 0;
    double lr = w * 0.27, ly = h * 0.34;
    // The shape is the union of two ellipses and a triangle. On a 16 x 16 canvas the lobes are
    // centred at x = 4.56 and 11.44, y = 5.44, with radius 4.32. The triangle starts at that same
    // height with half width 7.88 and closes at y = 15.04.
    auto inside = [&](double x, double y) {
        double dx1 = (x - w * 0.285) / lr, dy1 = (y - ly) / (h * 0.27);
        double dx2 = (x - w * 0.715) / lr, dy2 = dy1;
        if (dx1 * dx1 + dy1 * dy1 <= 1 || dx2 * dx2 + dy2 * dy2 <= 1) return true;
        // the lower point: a triangle from the lobes' widest row to the tip
        double top = ly, tip = h * 0.94;
        if (y < top || y > tip) return false;
        double half = (w * 0.5) * (1 - (y - top) / (tip - top)) * 0.985;
        return std::fabs(x - w * 0.5) <= half;
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double fx = x + 0.5, fy = y + 0.5;
            // Shifting the sampling point inwards moves each half of the picture outwards by gap /
            // 2. At a width of 16 the gap is one pixel per frame: frame 3 gives 3, and from frame
            // 4 on it stays at 4.
            if (broken && gap > 0) fx += (fx < w / 2.0 ? gap / 2 : -gap / 2);
            if (!inside(fx, fy)) continue;
            // The strip between the halves is left empty. Here the shifted sampling point has
            // already crossed the centre, so drawing it would repeat a part of the other half.
            if (broken && gap > 0 && std::fabs(x + 0.5 - w / 2.0) < gap / 2) continue;
            cv.set(x, y, col);
        }
    if (broken) {  // a zigzag crack down the middle
        int cx = w / 2;
        for (int y = int(h * 0.2); y < int(h * 0.9); ++y) {
            // The crack changes column after each eighth of the height. With h = 16 the bands are
            // two rows high and the crack alternates between columns 7 and 8.
            int off = ((y / std::max(1, h / 8)) % 2) ? 0 : -1;
            // The crack is cut only while the halves still touch, which is frame 0. On later
            // frames the gap itself separates them.
            if (gap == 0) cv.clear(cx + off, y);
        }
    }
    // Runs after the crack and the split, so their edges are darkened like the outer edge. Small
    // hearts go without it, since an edge of one pixel on each side would take up much of their
    // colour.
    if (w >= 10) cv.rim(0.28);
    // a highlight on the left lobe
    int hx = int(w * 0.22), hy = int(h * 0.24), hs = std::max(1, w / 10);
    // The rectangle is not clipped to the heart, so the test of its first pixel keeps the
    // highlight from being drawn where the lobe does not reach.
    if (cv.ink(hx, hy)) cv.rect(hx, hy, hx + hs - 1, hy + hs - 1, lighter(col, 0.65));
}

void drawFigure(Canvas& cv, const Sprite& s, int frame) {
    const Params& p = s.params;
    int w = cv.w, h = cv.h;
    // One hash picks both skin and hair, the hair from higher bits, so the two vary without being
    // given. The same sprite name keeps the same person in each frame, which a walk animation
    // needs.
    uint32_t hs = name_hash(s.name, 11);
    static const Rgb skins[] = {{255, 224, 189}, {241, 194, 150}, {224, 172, 120}, {198, 134, 86}, {141, 85, 56}};
    static const Rgb hairs[] = {{70, 45, 30}, {30, 25, 25}, {150, 90, 40}, {220, 190, 100}, {180, 60, 40}, {90, 90, 110}};
    Rgb shirt = colourParam(p, "colour", nameColour(s.name));
    Rgb skin = colourParam(p, "skin", skins[hs % 5]);
    Rgb hair = colourParam(p, "hair", hairs[(hs >> 4) % 6]);
    // Derived from the shirt after its parameter has been read, so setting only "colour" also
    // gives matching trousers.
    Rgb pants = colourParam(p, "pants", darker(mix(shirt, {60, 70, 110}, 0.6), 0.25));
    std::string facing = param(p, "facing", facingFromName(s.name));
    bool side = facing == "left" || facing == "right";
    // Only used for the side views, where it multiplies x offsets to mirror them. Facing up or
    // down also yields 1, which has no effect there.
    int dir = facing == "left" ? -1 : 1;

    // The walk: even frames stand, odd frames step with alternating legs.
    bool step = s.frames > 1 && (frame % 2 == 1);
    // Selects the leg of the step. Frames 0 to 3 are stand, step with leg 0, stand, step with leg
    // 1, and frame 4 starts over. A walk therefore needs four frames to show both legs.
    int which = (frame / 2) % 2;
    // On a step the body, head and hips move up one pixel together. The leg tops subtract the same
    // bob, so no gap opens between legs and body.
    int bob = step ? 1 : 0;

    // Inner area leaves one pixel for the outline on every side but the bottom.
    double cx = w / 2.0;
    // The feet end one row above the last, where outline can still draw their lower edge. At h =
    // 32 the feet end on row 30, the legs start at row 23, the body at row 14 and the head is
    // centred at 8.
    int bottom = h - 2;
    int legTop = int(h * 0.74);
    int bodyTop = int(h * 0.44) - bob;
    // The floor of 1.5 keeps a visible head on very small sprites, and the limit of 0.36 of the
    // width keeps it inside narrow ones.
    double headCy = h * 0.25 - bob, headRy = std::max(1.5, h * 0.205), headRx = std::max(1.5, std::min(w * 0.36, headRy * 1.15));
    double bodyHalf = std::max(1.0, w * (side ? 0.22 : 0.27));
    int legW = std::max(1, int(w * 0.15 + 0.5));
    double legGap = side ? 0 : std::max(1.0, w * 0.06);

    // legs
    for (int leg = 0; leg < 2; ++leg) {
        int lx;
        int lift = 0;
        if (side) {
            // Seen from the side, the legs move apart in opposite directions by a tenth of the
            // width, at least one pixel, so that the step still shows on small sprites.
            double swing = step ? (leg == which ? 1 : -1) * std::max(1.0, w * 0.1) : 0;
            lx = int(cx - legW / 2.0 + swing + (leg ? 0.5 : -0.5));
            if (step && leg != which) lift = 1;
        } else {
            lx = leg == 0 ? int(cx - legGap / 2 - legW) : int(cx + legGap / 2);
            // Seen from the front or back, a step cannot show as a sideways swing, so the moving
            // leg is drawn shorter instead.
            if (step && leg == which) lift = std::max(1, h / 16);
        }
        Rgb c = (side && leg == 1) ? darker(pants, 0.18) : pants;
        cv.rect(lx, legTop - bob, lx + legW - 1, bottom - lift, c);
        cv.rect(lx, bottom - lift - std::max(0, h / 24), lx + legW - 1 + (side ? dir : 0), bottom - lift, darker(pants, 0.5));
    }
    // body: a rounded block
    for (int y = bodyTop; y <= legTop - bob; ++y) {
        double t = double(y - bodyTop) / std::max(1, legTop - bodyTop);
        // Rounds the shoulders: the half width starts at 80 percent, grows with t and reaches full
        // width a fifth of the way down.
        double half = bodyHalf * (t < 0.2 ? 0.8 + t : 1.0);
        Rgb c = t < 0.15 ? lighter(shirt, 0.15) : (t > 0.85 ? darker(shirt, 0.15) : shirt);
        cv.rect(int(std::floor(cx - half)), y, int(std::ceil(cx + half)) - 1, y, c);
    }
    // arms swing opposite to the legs
    int armW = std::max(1, int(w * 0.11 + 0.5));
    int armTop = bodyTop + 1, armLen = std::max(2, int(h * 0.24));
    if (!side) {
        for (int arm = 0; arm < 2; ++arm) {
            int ax = arm == 0 ? int(std::floor(cx - bodyHalf)) - armW : int(std::ceil(cx + bodyHalf));
            // The arm on the side of the moving leg is drawn one pixel shorter and the other one
            // pixel longer.
            int swing = step ? (arm == which ? -1 : 1) : 0;
            cv.rect(ax, armTop, ax + armW - 1, armTop + armLen + swing, darker(shirt, 0.12));
            // The hand covers the last armW rows of the arm, which makes it a square. It follows
            // the swing because it is measured from the same lower end.
            cv.rect(ax, armTop + armLen + swing - std::max(0, armW - 1), ax + armW - 1, armTop + armLen + swing, skin);
        }
    } else {
        // The side view shows a single arm, painted over the body. It moves one pixel forwards or
        // backwards, and which of the two depends on the stepping leg and on the facing.
        int ax = int(cx - armW / 2.0) + (step ? (which ? 1 : -1) * dir : 0);
        cv.rect(ax, armTop, ax + armW - 1, armTop + armLen, darker(shirt, 0.2));
        cv.rect(ax, armTop + armLen - std::max(0, armW - 1), ax + armW - 1, armTop + armLen, skin);
    }
    // head and hair
    cv.ellipse(cx, headCy, headRx, headRy, [&](int x, int y, double dx, double dy) {
        // The offsets from the ellipse divide the head into zones. From behind, nearly everything
        // is hair down to the neck; from the side, the top and the back, where dir mirrors the
        // test; from the front, a fringe and two narrow strips at the temples.
        bool isHair;
        if (facing == "up") isHair = dy < 0.75;
        else if (side) isHair = dy < -0.25 || dx * dir < -0.35;
        else isHair = dy < -0.3 || (dy < 0.2 && std::fabs(dx) > 0.8);
        cv.set(x, y, isHair ? (dy < -0.7 ? lighter(hair, 0.18) : hair) : skin);
    });
    // face
    if (facing != "up") {
        Rgb eye = {30, 24, 40};
        int ey = int(headCy + headRy * 0.12);
        int eh = h >= 24 ? 2 : 1;
        if (!side) {
            int ex = std::max(1, int(headRx * 0.42 + 0.5));
            // The extra -1 on the left eye makes the pair symmetrical on an even width. With w =
            // 20 and h = 32, ex is 3 and the eyes are in columns 6 and 13, each six pixels from
            // its side of the canvas.
            cv.rect(int(cx) - ex - 1, ey, int(cx) - ex - 1, ey + eh - 1, eye);
            cv.rect(int(cx) + ex, ey, int(cx) + ex, ey + eh - 1, eye);
            int my = int(headCy + headRy * 0.6);
            // The mouth is drawn only if at least one row stays free below the eyes. On small
            // heads it would otherwise run into them.
            if (my > ey + eh) cv.rect(int(cx) - 1, my, int(cx), my, darker(skin, 0.45));
            if (w >= 18) {  // cheeks
                cv.set(int(cx) - ex - 2, ey + eh, mix(skin, {255, 120, 120}, 0.35));
                cv.set(int(cx) + ex + 1, ey + eh, mix(skin, {255, 120, 120}, 0.35));
            }
        } else {
            int ex = int(cx + dir * headRx * 0.45) - (dir < 0 ? 0 : 1);
            cv.rect(ex, ey, ex, ey + eh - 1, eye);
            int my = int(headCy + headRy * 0.6);
            cv.set(int(cx + dir * headRx * 0.55) - (dir < 0 ? 0 : 1), my, darker(skin, 0.45));
        }
    }
    // Must come last: it surrounds what has been drawn so far, and a part painted afterwards would
    // have no outline or would cover it.
    cv.outline();
}

void drawFace(Canvas& cv, const Sprite& s, int frame) {
    const Params& p = s.params;
    int w = cv.w, h = cv.h;
    uint32_t hs = name_hash(s.name, 23);
    static const Rgb skins[] = {{255, 224, 189}, {241, 194, 150}, {224, 172, 120}, {198, 134, 86}};
    Rgb hair = colourParam(p, "colour", nameColour(s.name, 5));
    Rgb skin = colourParam(p, "skin", skins[hs % 4]);
    Rgb iris = colourParam(p, "eyes", hsv(unit(hs >> 3), 0.6, 0.55));
    std::string mood = param(p, "mood", "neutral");
    static const double opens[] = {0, 0.5, 1, 0.5};
    double open = s.frames > 1 ? opens[frame % 4] : 0;

    // The centre lies below the middle to leave room for the hair. The parts are painted from back
    // to front, hair, ears, face, fringe and then features, because each one overwrites what lies
    // under it.
    double cx = w / 2.0, cy = h * 0.56, rx = w * 0.36, ry = h * 0.38;
    // hair behind the head
    cv.ellipse(cx, cy - ry * 0.12, rx * 1.1, ry * 0.98, darker(hair, 0.15));
    // ears
    cv.ellipse(cx - rx, cy + ry * 0.05, rx * 0.16, ry * 0.2, darker(skin, 0.08));
    cv.ellipse(cx + rx, cy + ry * 0.05, rx * 0.16, ry * 0.2, darker(skin, 0.08));
    // the face, lit from the top left
    cv.ellipse(cx, cy, rx, ry, [&](int x, int y, double dx, double dy) {
        double lit = -0.5 * dx - 0.5 * dy;
        cv.set(x, y, lit > 0.55 ? lighter(skin, 0.12) : (lit < -0.75 ? darker(skin, 0.1) : skin));
    });
    // fringe: the top of the head with a wavy edge
    int bumps = 4 + int(hs % 3);
    cv.ellipse(cx, cy - ry * 0.12, rx * 1.1, ry * 0.98, [&](int x, int y, double dx, double) {
        // As dx goes from -1 to 1 the sine passes through as many half waves as there are bumps,
        // and fabs turns them into equal arches. The dx * dx term lowers the edge towards the
        // sides, so the hair frames the face.
        double edge = cy - ry * 0.45 + std::fabs(std::sin((dx + 1) * 3.14159 * bumps / 2)) * ry * 0.12 + dx * dx * ry * 0.35;
        if (y + 0.5 < edge) cv.set(x, y, y < cy - ry * 0.85 ? lighter(hair, 0.2) : hair);
    });
    // eyes
    double ey = cy + ry * 0.02, ex = rx * 0.42;
    // Radii of at least one pixel keep the eyes visible on small portraits.
    double erx = std::max(1.0, rx * 0.17), ery = std::max(1.0, ry * (mood == "surprised" ? 0.22 : 0.17));
    for (int side = -1; side <= 1; side += 2) {
        double x0 = cx + side * ex;
        cv.ellipse(x0, ey, erx, ery, Rgb{250, 250, 250});
        cv.ellipse(x0 + side * 0.2, ey + ery * 0.1, erx * 0.62, ery * 0.75, iris);
        cv.ellipse(x0 + side * 0.2, ey + ery * 0.15, erx * 0.3, ery * 0.38, Rgb{20, 16, 30});
        // The glint is on the left in both eyes and is not mirrored with side, in keeping with
        // light from the top left.
        cv.set(int(x0 - erx * 0.3), int(ey - ery * 0.35), {255, 255, 255});
        // brows
        int by = int(ey - ery - std::max(1.0, ry * 0.1));
        int bx0 = int(x0 - erx), bx1 = int(x0 + erx);
        int tilt = mood == "angry" ? 1 : mood == "sad" ? -1 : 0;
        // The inner end is the one next to the nose, so it is the right end for the left eye. The
        // tilt moves that end alone: down one pixel for angry, up one for sad, which keeps both
        // brows mirrored.
        int inner = side < 0 ? bx1 : bx0, outer = side < 0 ? bx0 : bx1;
        cv.line(outer, by - (mood == "surprised" ? 1 : 0), inner, by + tilt, darker(hair, 0.3));
    }
    // cheeks
    if (mood == "happy" || mood == "neutral") {
        Rgb blush = mix(skin, {255, 110, 120}, 0.35);
        cv.ellipse(cx - ex * 1.15, ey + ery * 2.2, erx * 0.8, ery * 0.45, blush);
        cv.ellipse(cx + ex * 1.15, ey + ery * 2.2, erx * 0.8, ery * 0.45, blush);
    }
    // nose
    cv.set(int(cx), int(cy + ry * 0.3), darker(skin, 0.18));
    // mouth
    double my = cy + ry * 0.55, mw = rx * (mood == "surprised" ? 0.18 : 0.3);
    Rgb lip = darker(skin, 0.5);
    if (open > 0) {
        // A half height of at least one pixel keeps a half-open mouth visible on small portraits.
        // The surprised mood adds height on top of the amount given by the frame.
        double mh = std::max(1.0, ry * 0.16 * open + (mood == "surprised" ? ry * 0.06 : 0));
        cv.ellipse(cx, my, mw, mh, [&](int x, int y, double, double dy) {
            cv.set(x, y, dy > 0.35 ? Rgb{210, 80, 90} : Rgb{70, 20, 30});
        });
    } else {
        int x0 = int(cx - mw), x1 = int(cx + mw);
        for (int x = x0; x <= x1; ++x) {
            double t = (x - cx) / std::max(1.0, mw);
            double curve = mood == "happy" ? -t * t : mood == "sad" || mood == "angry" ? t * t : 0;
            cv.set(x, int(my - curve * std::max(1.0, ry * 0.08)), lip);
        }
    }
    cv.outline(0.78);
}

void drawBox(Canvas& cv, Rgb col) {
    int w = cv.w, h = cv.h;
    // Border by overpainting: the dark colour fills the whole canvas and the next call covers the
    // inside, leaving a one-pixel edge.
    cv.rect(0, 0, w - 1, h - 1, darker(col, 0.6));
    cv.rect(1, 1, w - 2, h - 2, col);
    if (w >= 6 && h >= 6) {
        cv.rect(1, 1, w - 2, 1, lighter(col, 0.3));
        cv.rect(1, h - 2, w - 2, h - 2, darker(col, 0.25));
        // The planks are set in by a sixth of the smaller side, at least 2 so that they stay clear
        // of the border and its shading. For 24 x 24 this is 4: lines at 4 and 19, and a diagonal
        // from (5,18) to (18,5).
        int b = std::max(2, std::min(w, h) / 6);
        Rgb plank = darker(col, 0.18);
        cv.rect(b, b, w - 1 - b, b, plank);
        cv.rect(b, h - 1 - b, w - 1 - b, h - 1 - b, plank);
        cv.rect(b, b, b, h - 1 - b, plank);
        cv.rect(w - 1 - b, b, w - 1 - b, h - 1 - b, plank);
        cv.line(b + 1, h - 2 - b, w - 2 - b, b + 1, plank);
    }
}

void drawProp(Canvas& cv, Rgb col) {
    int w = cv.w, h = cv.h;
    double r = std::max(0.0, std::min(w, h) * 0.2);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Distance by which the pixel reaches into the corner zone, 0 along the straight
            // sides. On 20 x 20 the radius is 4: pixel (0,0) has 3.5 in both directions, 24.5
            // against 16, and is cut. Pixel (0,10) has 3.5 and 0, 12.25, and stays.
            double dx = std::max({0.0, r - (x + 0.5), (x + 0.5) - (w - r)});
            double dy = std::max({0.0, r - (y + 0.5), (y + 0.5) - (h - r)});
            if (r > 0 && dx * dx + dy * dy > r * r) continue;
            double t = double(y) / std::max(1, h - 1);
            cv.set(x, y, t < 0.3 ? lighter(col, 0.22) : t > 0.8 ? darker(col, 0.22) : col);
        }
    cv.rim(0.55);
    // Drawn after rim so that the highlight keeps its brightness. Sprites under 8 pixels in either
    // direction have no room for it.
    if (w >= 8 && h >= 8) cv.rect(int(w * 0.2), int(h * 0.15), int(w * 0.2) + std::max(0, w / 10), int(h * 0.15), lighter(col, 0.7));
}

void drawWall(Canvas& cv, Rgb col, uint32_t seed) {
    int w = cv.w, h = cv.h;
    // The brick size includes its mortar, which is the last row and the last column. A wall 32
    // pixels high gets bricks of 16 x 8, so 15 x 7 of them show brick.
    int bh = std::max(3, std::min(h, 8)), bw = std::max(4, bh * 2);
    Rgb mortar = darker(col, 0.45);
    for (int y = 0; y < h; ++y) {
        int row = y / bh, ry = y % bh;
        // Odd rows are shifted by half a brick, which staggers the upright joints.
        int off = (row % 2) * (bw / 2);
        for (int x = 0; x < w; ++x) {
            int bx = (x + off) % bw, brick = (x + off) / bw;
            if (ry == bh - 1 || bx == bw - 1) {
                cv.set(x, y, mortar);
                continue;
            }
            // Hashed from row and brick number, not from the pixel, so a whole brick gets one
            // shade. It differs from the wall colour by at most 0.08 either way.
            double v = (unit(hash3(seed, uint32_t(row), uint32_t(brick))) - 0.5) * 0.16;
            Rgb c = v > 0 ? lighter(col, v) : darker(col, -v);
            if (ry == 0) c = lighter(c, 0.18);
            if (ry == bh - 2) c = darker(c, 0.12);
            // About one pixel in 32 becomes a dark speck. The changed seed keeps the specks
            // independent of the brick shades.
            if ((hash3(seed + 1, uint32_t(x), uint32_t(y)) & 31) == 0) c = darker(c, 0.15);
            cv.set(x, y, c);
        }
    }
}

void drawFloor(Canvas& cv, Rgb col, uint32_t seed, int tile) {
    int w = cv.w, h = cv.h;
    // Without a given size, a tile is half the smaller side. A square of even size then holds two
    // by two tiles, so the chequered pattern continues when copies are laid side by side.
    if (tile <= 0) tile = std::max(2, std::min(w, h) / 2);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int tx = x / tile, ty = y / tile;
            Rgb c = ((tx + ty) % 2) ? darker(col, 0.05) : col;
            uint32_t n = hash3(seed, uint32_t(x), uint32_t(y));
            // The low four bits of the hash choose the speckles: about one pixel in 16 is darkened
            // and one in 16 lightened.
            if ((n & 15) == 0) c = darker(c, 0.1);
            else if ((n & 15) == 1) c = lighter(c, 0.08);
            // Only the first row and column of a tile are darkened. With a line on both sides, the
            // joints between neighbouring tiles would be two pixels wide.
            if (x % tile == 0 || y % tile == 0) c = darker(c, 0.1);
            cv.set(x, y, c);
        }
}

void drawBullet(Canvas& cv, Rgb col, const std::string& shape, int frame) {
    int w = cv.w, h = cv.h;
    double cx = w / 2.0, cy = h / 2.0, rx = w / 2.0, ry = h / 2.0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Scaled to the canvas, so the shape fills it and is stretched on a sprite that is not
            // square. A shape name without a branch below is drawn as a circle.
            double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
            bool in;
            if (shape == "diamond") in = std::fabs(dx) + std::fabs(dy) <= 1;
            else if (shape == "square") in = true;
            else if (shape == "cross") in = std::fabs(dx) < 0.34 || std::fabs(dy) < 0.34;
            else if (shape == "star") {
                // The cosine of 2.5 times the angle, taken without its sign, peaks five times in a
                // full turn, which gives five points. The radius goes from 0.45 between them to 1
                // at the tips. Adding half a radian per frame makes the star spin.
                double a = std::atan2(dy, dx) + frame * 0.5, d = std::sqrt(dx * dx + dy * dy);
                in = d <= 0.45 + 0.55 * std::pow(std::fabs(std::cos(a * 2.5)), 3);
            } else in = dx * dx + dy * dy <= 1;
            if (in) cv.set(x, y, col);
        }
    if (w >= 5 && h >= 5) cv.rim(0.22);
}

void drawRing(Canvas& cv, Rgb col, double width) {
    int w = cv.w, h = cv.h;
    double cx = w / 2.0, cy = h / 2.0, r = std::min(w, h) / 2.0;
    if (width <= 0) width = std::max(1.0, r / 6);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
            // A band that grows inwards from the outer radius. A width larger than the radius
            // leaves no hole and gives a full disc.
            if (d <= r && d > r - width) cv.set(x, y, col);
        }
}

void drawSmallHeart(Canvas& cv, int x0, int y0, int size, Rgb col) {
    // drawHeart fills the canvas it is given, so the icon is drawn on a canvas of its own. Copying
    // only the drawn pixels keeps the button's background visible around it.
    Canvas h(size, size);
    drawHeart(h, col, false, 0);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if (h.ink(x, y)) cv.set(x0 + x, y0 + y, h.rgb(x, y));
}

void drawButton(Canvas& cv, const Sprite& s, int frame) {
    int w = cv.w, h = cv.h;
    bool lit = frame % 2 == 1;
    Rgb col = lit ? colourParam(s.params, "lit", {255, 255, 0}) : colourParam(s.params, "colour", {255, 128, 39});
    std::string text = param(s.params, "text", "");
    if (text.empty()) {
        std::string st = stem(s.name);
        // Takes the label from the sprite name when no text is given: "spr_fightbt" has the stem
        // "fightbt", and cutting "bt" leaves "fight". The word must be at the end and have
        // something before it, so a sprite named just "button" keeps its name as label.
        for (const char* cut : {"bt", "button", "btn"}) {
            size_t at = st.rfind(cut);
            if (at != std::string::npos && at > 0 && at + std::strlen(cut) == st.size()) {
                st = st.substr(0, at);
                break;
            }
        }
        while (!st.empty() && (st.back() == '_' || st.back() == '-')) st.pop_back();
        text = st;
    }
    // Must happen before the icon is chosen, since the comparisons below use capitals.
    for (char& c : text) c = char(std::toupper(static_cast<unsigned char>(c)));
    int t = std::max(1, std::min(w, h) / 16);
    cv.rect(0, 0, w - 1, h - 1, col);
    cv.rect(t, t, w - 1 - t, h - 1 - t, {0, 0, 0});
    // icon square on the left
    int pad = t + std::max(1, h / 8);
    // The icon is as high as the inside of the button. At least one pixel is kept because
    // drawSmallHeart makes a canvas of this size.
    int isz = std::max(1, h - 2 * pad);
    int ix = pad, iy = pad;
    if (lit) {
        drawSmallHeart(cv, ix, iy, isz, {255, 0, 0});
    } else if (isz >= 5) {
        if (text == "FIGHT") {  // a sword
            for (int k = 0; k < isz; ++k) cv.set(ix + k, iy + isz - 1 - k, col);
            for (int k = 0; k < isz - 1; ++k) cv.set(ix + k + 1, iy + isz - 1 - k, col);
            cv.line(ix, iy + isz / 2, ix + isz / 2, iy + isz - 1, col);
        } else if (text == "ACT") {  // a speech bubble
            cv.rect(ix, iy + isz / 6, ix + isz - 1, iy + isz * 2 / 3, col);
            cv.rect(ix + 1, iy + isz / 6 + 1, ix + isz - 2, iy + isz * 2 / 3 - 1, {0, 0, 0});
            cv.line(ix + isz / 4, iy + isz * 2 / 3, ix + isz / 6, iy + isz - 1, col);
        } else if (text == "ITEM") {  // a bag
            cv.ellipse(ix + isz / 2.0, iy + isz * 0.62, isz * 0.45, isz * 0.38, col);
            cv.rect(ix + isz / 3, iy + isz / 8, ix + isz * 2 / 3, iy + isz / 4, col);
        } else if (text == "MERCY" || text == "SPARE") {  // a cross
            cv.line(ix, iy, ix + isz - 1, iy + isz - 1, col);
            cv.line(ix + isz - 1, iy, ix, iy + isz - 1, col);
            cv.line(ix + 1, iy, ix + isz - 1, iy + isz - 2, col);
            cv.line(ix + isz - 2, iy, ix, iy + isz - 2, col);
        } else {
            // Other labels get a plain dot, so the space on the left is not left empty.
            cv.ellipse(ix + isz / 2.0, iy + isz / 2.0, isz * 0.3, isz * 0.3, col);
        }
    }
    // the label, as large as fits
    std::u32string label = asciiText(text);
    int tx0 = ix + isz + std::max(1, h / 10), tw = w - tx0 - pad;
    int n = int(label.size());
    if (n > 0 && tw > 0) {
        // For FIGHT on 110 x 42, the icon is 28 wide, the text starts at 39 and has 64 pixels.
        // That allows scale 65 / 20 = 3 by width and 28 / 5 = 5 by height, so 3 is used. The label
        // is 57 wide and begins at x = 42. A label too long even for scale 1 is cut off by the
        // canvas.
        int scale = std::max(1, std::min((tw + 1) / (4 * n), (h - 2 * pad) / 5));
        int width = 4 * n * scale - scale;
        int x = tx0 + std::max(0, (tw - width) / 2), y = (h - 5 * scale) / 2;
        cv.text(label, x, y, scale, col);
    }
}

void drawFrame(Canvas& cv, const Sprite& s) {
    int w = cv.w, h = cv.h;
    Rgb col = colourParam(s.params, "colour", {255, 255, 255});
    std::string fill = param(s.params, "fill", "");
    Rgb fc = {0, 0, 0};
    // No fill means black, and "none" leaves the inside transparent. A colour that does not parse
    // also leaves it transparent.
    bool filled = fill != "none" && (fill.empty() || parseColour(fill, fc));
    // By default a little under a third of the smaller side, so a middle part remains for
    // stretching: 24 x 24 gives 8 - 1 = 7.
    int b = int(numParam(s.params, "border", std::max(1, std::min(w, h) / 3 - (std::min(w, h) >= 9 ? 1 : 0))));
    // The inner max keeps the upper limit from falling below 1 on a sprite one pixel wide, since
    // std::clamp requires its limits in order.
    b = std::clamp(b, 1, std::max(1, std::min(w, h) / 2));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            bool edge = x < b || y < b || x >= w - b || y >= h - b;
            // Leaving out the four corner pixels makes the frame look slightly rounded. Below 5
            // pixels this would eat too much of it.
            bool corner = (x == 0 || x == w - 1) && (y == 0 || y == h - 1) && std::min(w, h) >= 5;
            if (corner) continue;
            if (edge) cv.set(x, y, col);
            else if (filled) cv.set(x, y, fc);
        }
}

void drawBar(Canvas& cv, Rgb col, int frame, int frames) {
    int w = cv.w, h = cv.h;
    if (frames > 1 && frame % 2 == 1) col = lighter(col, 0.6);
    cv.rect(0, 0, w - 1, h - 1, darker(col, 0.55));
    if (w > 2 && h > 2) {
        cv.rect(1, 1, w - 2, h - 2, col);
        // From 8 rows up this fills row 1. On a lower bar the box would end at row 0, before it
        // starts, so rect draws nothing.
        cv.rect(1, 1, w - 2, 1 + (h >= 8 ? 1 : 0) - 1, lighter(col, 0.35));
        if (h >= 5) cv.rect(1, h - 2, w - 2, h - 2, darker(col, 0.2));
    }
}

void drawLabel(Canvas& cv, const Sprite& s) {
    int w = cv.w, h = cv.h;
    Rgb col = colourParam(s.params, "colour", {255, 255, 255});
    Rgb bg;
    if (s.params.count("bg") && parseColour(s.params.at("bg"), bg)) cv.rect(0, 0, w - 1, h - 1, bg);
    std::string text = param(s.params, "text", "");
    if (text.empty()) text = stem(s.name);
    std::u32string t = asciiText(text);
    // Counts at least one character, because the scale below divides by it.
    int n = std::max<int>(1, int(t.size()));
    // For START on 64 x 16, the width allows 65 / 20 = 3 and the height 16 / 5 = 3. The text is
    // then 57 pixels wide and starts at x = 3.
    int scale = std::min((w + 1) / (4 * n), h / 5);
    if (scale < 1) {  // too long: as many characters as fit at scale 1
        scale = 1;
        // At scale 1, k characters take 4 * k - 1 pixels, hence the + 1: a width of 31 holds 8. At
        // least one character is kept. substr accepts a count beyond the end, which matters when
        // the height and not the length forced this branch.
        t = t.substr(0, size_t(std::max(1, (w + 1) / 4)));
        n = int(t.size());
    }
    int width = 4 * n * scale - scale;
    cv.text(t, (w - width) / 2, (h - 5 * scale) / 2, scale, col);
}

void drawNoise(Canvas& cv, Rgb col, double density, uint32_t seed, int frame) {
    for (int y = 0; y < cv.h; ++y)
        for (int x = 0; x < cv.w; ++x) {
            // The frame number goes into the seed, so the static changes from frame to frame yet
            // is the same each time the sprite is generated.
            uint32_t n = hash3(seed + uint32_t(frame) * 7919u, uint32_t(x), uint32_t(y));
            // unit stays below 1, so a density of 1 fills the whole canvas and 0 leaves it empty.
            if (unit(n) >= density) continue;
            // Brightness runs from 0.35 to 1. After the shift, the top eight bits of the hash
            // count most, and the density test above does not see those, so sparse static still
            // has bright and dark dots.
            double v = 0.35 + 0.65 * unit(n >> 8);
            cv.set(x, y, darker(col, 1 - v));
        }
}

void drawSpark(Canvas& cv, Rgb col, int frame, int frames) {
    int w = cv.w, h = cv.h;
    // Goes from 0 on the first frame to 1 on the last; a single frame stays at 0 and avoids a
    // division by zero. Over three frames the radius is 100, 70 and 40 percent and the alpha 100,
    // 65 and 30 percent.
    double t = frames > 1 ? double(frame) / (frames - 1) : 0;
    double cx = w / 2.0, cy = h / 2.0, r = std::min(w, h) / 2.0 * (1 - 0.6 * t);
    int a = clamp255(255 * (1 - 0.7 * t));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double dx = std::fabs(x + 0.5 - cx), dy = std::fabs(y + 0.5 - cy);
            double d = std::hypot(dx, dy);
            // On an even size the pixels nearest the middle lie 0.5 away from it, so the floor of
            // 0.6 keeps the arms from vanishing on small sprites. There they are two pixels wide,
            // on an odd size one.
            bool arm = (dx < std::max(0.6, r * 0.16) && dy < r) || (dy < std::max(0.6, r * 0.16) && dx < r);
            bool core = d < r * 0.35;
            if (arm || core) cv.set(x, y, core ? lighter(col, 0.6) : col, a);
        }
}

void drawLight(Canvas& cv, Rgb col) {
    int w = cv.w, h = cv.h;
    double cx = w / 2.0, cy = h / 2.0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double dx = (x + 0.5 - cx) / (w / 2.0), dy = (y + 0.5 - cy) / (h / 2.0);
            double d = std::sqrt(dx * dx + dy * dy);
            if (d >= 1) continue;
            double a = d < 0.35 ? 1 : 1 - (d - 0.35) / 0.65;
            // Smooths the linear fall so that the light has no visible ring where the opaque
            // middle ends or at the outer edge. Halfway, at d = 0.675, a stays 0.5 and the alpha
            // is about 128. The colour is constant and only alpha changes.
            a = a * a * (3 - 2 * a);
            cv.set(x, y, col, clamp255(a * 255));
        }
}

// Keep this list in step with the branches of make_standin_frames. "prop" has no branch there
// because it is the final fallback, and a look listed here without a branch would also be drawn as
// a prop.
const std::vector<std::string> kLooks = {"heart", "figure", "face",  "box",   "prop",  "wall",  "floor",
                                         "bullet", "ring",  "button", "frame", "bar",  "label",
                                         "noise", "solid",  "spark", "light"};

}  // namespace

const std::vector<std::string>& standin_looks() { return kLooks; }

// Compares lower-case pieces of the name with word lists; the first hit wins, so the order of the
// tests matters. "spr_dbox" becomes a frame because "dbox" is tested before the general "box". A
// name without a hit is a prop.
std::string standin_guess_look(std::string_view name) {
    auto t = tokens(stem(name));
    auto any = [&](std::initializer_list<const char*> words, bool exact) {
        for (const std::string& tok : t)
            for (const char* w : words)
                if (exact ? tok == w : tok.find(w) != std::string::npos) return true;
        return false;
    };
    if (any({"heart", "soul"}, false)) return "heart";
    if (any({"face", "portrait"}, false)) return "face";
    if (any({"button", "btn"}, false) || (!t.empty() && t.back().size() > 2 && t.back().ends_with("bt"))) return "button";
    if (any({"wall", "brick"}, false)) return "wall";
    if (any({"floor", "ground", "tile", "grass"}, false)) return "floor";
    if (any({"bullet", "pellet", "shot"}, false)) return "bullet";
    // Whole pieces only, because "ring" is also part of words such as "string" and "spring".
    if (any({"ring", "circle"}, true)) return "ring";
    if (any({"frame", "dbox", "menubox", "border"}, false)) return "frame";
    if (any({"bar", "hpbar", "meter", "gauge"}, true) || any({"bar"}, false)) return "bar";
    if (any({"spark", "star", "shine", "twinkle"}, false)) return "spark";
    if (any({"light", "glow", "lamp"}, false)) return "light";
    if (any({"noise", "static"}, false)) return "noise";
    if (any({"pixel", "black", "white", "fader", "solid", "blank"}, false)) return "solid";
    if (any({"text", "label", "name", "word", "letter"}, false)) return "label";
    if (any({"box", "crate", "chest"}, false)) return "box";
    // Comes after the object words, so "spr_wall_l" is a wall while "spr_kid_l" is a figure. The
    // prefix has been removed by now, so "spr_l" is a single piece and does not count as a
    // direction.
    if (!t.empty() && t.size() >= 2) {
        const std::string& last = t.back();
        if (last == "d" || last == "u" || last == "l" || last == "r" || last == "down" || last == "up" ||
            last == "left" || last == "right" || last == "walk")
            return "figure";
    }
    if (any({"player", "npc", "walk", "char", "kid", "person"}, false)) return "figure";
    return "prop";
}

// Checks the values, not the keys: a key that no test below mentions is accepted. The first bad
// value in key order ends the check with a message in error; on success error is left as it was.
bool standin_check(const std::string& look, const Params& params, std::string& error) {
    for (const auto& param : params) {
        const std::string &key = param.first, &value = param.second;  // named, for the lambdas below
        // Colour keys are checked whatever the look is, even if that look ignores them. "none" is
        // let through for fill, where it means a hollow frame.
        bool colourKey = key == "colour" || key == "color" || key == "hair" || key == "skin" || key == "eyes" ||
                         key == "pants" || key == "bg" || key == "lit" || (key == "fill" && value != "none");
        Rgb c;
        if (colourKey && !parseColour(value, c)) {
            error = "parameter " + key + " must be a colour (R,G,B, #RRGGBB or a name), got '" + value + "'";
            return false;
        }
        // Writes the message itself on failure, so the callers below only have to return false.
        auto oneOf = [&](std::initializer_list<const char*> v) {
            for (const char* x : v)
                if (value == x) return true;
            error = "parameter " + key + " of look " + look + " must be one of";
            for (const char* x : v) error += std::string(" ") + x;
            error += ", got '" + value + "'";
            return false;
        };
        if (key == "facing" && !oneOf({"down", "up", "left", "right"})) return false;
        if (key == "mood" && look == "face" && !oneOf({"neutral", "happy", "sad", "angry", "surprised"})) return false;
        if (key == "shape" && look == "bullet" && !oneOf({"circle", "diamond", "star", "square", "cross"})) return false;
        if (key == "style" && look == "heart" && !oneOf({"normal", "broken"})) return false;
        // One range serves the five number keys. An alpha above 1 therefore passes here and is
        // limited when the solid look is drawn.
        if (key == "border" || key == "width" || key == "density" || key == "alpha" || key == "tile") {
            double v = 0;
            if (!data_number(value, 0, 4096, v)) {
                error = "parameter " + key + " must be a number from 0 to 4096, got '" + value + "'";
                return false;
            }
        }
    }
    return true;
}

std::vector<Image> make_standin_frames(const Sprite& s) {
    std::vector<Image> frames;
    // Size and frame count are raised to at least 1, so the result has at least one frame and no
    // image is empty, even for an entry without a size.
    int w = std::max(1, s.w), h = std::max(1, s.h);
    std::string look = s.look.empty() ? standin_guess_look(s.name) : s.look;
    // Taken from the name alone and not from the frame, so brick and floor patterns stand still in
    // an animated sprite.
    uint32_t seed = name_hash(s.name);
    const Params& p = s.params;
    for (int f = 0; f < std::max(1, s.frames); ++f) {
        Canvas cv(w, h);
        if (look == "heart") drawHeart(cv, colourParam(p, "colour", {255, 0, 0}), param(p, "style") == "broken", f);
        else if (look == "figure") drawFigure(cv, s, f);
        else if (look == "face") drawFace(cv, s, f);
        else if (look == "box") drawBox(cv, colourParam(p, "colour", mix(nameColour(s.name), {150, 100, 55}, 0.6)));
        else if (look == "wall") drawWall(cv, colourParam(p, "colour", mix(nameColour(s.name), {110, 110, 125}, 0.7)), seed);
        else if (look == "floor")
            drawFloor(cv, colourParam(p, "colour", mix(nameColour(s.name), {120, 105, 90}, 0.6)), seed, int(numParam(p, "tile", 0)));
        else if (look == "bullet") drawBullet(cv, colourParam(p, "colour", {255, 255, 255}), param(p, "shape", "circle"), f);
        else if (look == "ring") {
            double width = numParam(p, "width", 0);
            // The default is worked out here, although drawRing has one too, because odd frames
            // add a pixel to it. Passing 0 + 1 would be read as a given width of 1. A 48 x 48 ring
            // thus pulses between 4 and 5.
            if (width <= 0) width = std::max(1.0, std::min(w, h) / 12.0);
            drawRing(cv, colourParam(p, "colour", {255, 255, 255}), width + (s.frames > 1 ? f % 2 : 0));
        } else if (look == "button") drawButton(cv, s, f);
        else if (look == "frame") drawFrame(cv, s);
        else if (look == "bar") drawBar(cv, colourParam(p, "colour", nameColour(s.name)), f, s.frames);
        else if (look == "label") drawLabel(cv, s);
        else if (look == "noise") drawNoise(cv, colourParam(p, "colour", {255, 255, 255}), numParam(p, "density", 1), seed, f);
        else if (look == "solid") {
            Rgb c = colourParam(p, "colour", nameColour(s.name));
            // Limiting alpha to 0 to 1 before scaling lets any accepted number be used: 0.5 gives
            // 128, and 2 gives 255.
            cv.rect(0, 0, w - 1, h - 1, c, clamp255(std::clamp(numParam(p, "alpha", 1), 0.0, 1.0) * 255));
        } else if (look == "spark") drawSpark(cv, colourParam(p, "colour", {255, 250, 180}), f, s.frames);
        else if (look == "light") drawLight(cv, colourParam(p, "colour", {255, 255, 255}));
        else drawProp(cv, colourParam(p, "colour", nameColour(s.name)));  // "prop" and anything unknown
        frames.push_back(cv.image());
    }
    return frames;
}

}  // namespace rt
