/*
 * Measures and draws text on a fixed advance per character, and draws boxes with dividers. Text is
 * first split by lines(), then shown() counts the characters left once marks are skipped; the
 * width functions and draw_text_align() build on those counts. The skipping rules in shown() and
 * in the drawing loop must therefore stay in step, or aligned text shifts. Most box functions take
 * left and right as margins from the view's edges, while draw_dbox_new() uses its corners as
 * given.
 */
#include "dialogue/legacy_text_helpers.h"

#include <algorithm>
#include <string>
#include <vector>

#include "dialogue/box_helpers.h"
#include "dialogue/markup.h"
#include "runtime/api.h"
#include "runtime/utf8.h"

namespace qm {

namespace {

// The text is decoded first, so later counts are in code points, not bytes. The list starts with
// one line and is never empty, even for empty text.
std::vector<std::u32string> lines(std::string_view text, bool ampersand) {
    std::vector<std::u32string> out(1);
    for (char32_t c : rt::utf8_decode(text)) {
        if (c == U'#' || (ampersand && c == U'&')) out.emplace_back();
        else out.back() += c;
    }
    return out;
}

// The characters of a line that show, with the marks left out.
size_t shown(const std::u32string& line, bool percentAndSlash) {
    size_t n = 0;
    for (size_t i = 0; i < line.size(); ++i) {
        const char32_t c = line[i];
        // A mark takes the next character with it, so "^1ab" counts 2. At the end of a line it has
        // nothing to take and counts as a letter, just as draw_text_align() draws it there.
        if ((c == U'^' || c == U'\\') && i + 1 < line.size()) {
            ++i;
            continue;
        }
        // With the flag off these two count as letters: "Hi/%" is 4 for string_width_line() but 2
        // for string_width_new().
        if (percentAndSlash && (c == U'%' || c == U'/')) continue;
        ++n;
    }
    return n;
}

double widest(std::string_view text, double advance, bool skipMarks) {
    size_t most = 0;
    for (const std::u32string& l : lines(text, true)) most = std::max(most, skipMarks ? shown(l, true) : l.size());
    return double(most) * advance;
}

}  // namespace

// Counts the breaks, not the lines: "a&b#c" at a line height of 16 gives 32, and a single line
// gives 0.
double string_height_exp(std::string_view text, double lineHeight) {
    return lineHeight * double(lines(text, true).size() - 1);
}

double string_width_exp(std::string_view text, double advance) { return widest(text, advance, false); }

// Lines are numbered from 1, and a number outside the text gives 0. Only "#" breaks here; "&" is
// counted as a character.
double string_width_line(std::string_view text, int line, double advance) {
    const auto all = lines(text, false);
    if (line < 1 || size_t(line) > all.size()) return 0;
    return double(shown(all[size_t(line - 1)], false)) * advance;
}

double string_width_new(std::string_view text, double advance) { return widest(text, advance, true); }

void draw_text_align(double x, double y, std::string_view text, int align, rt::Color colour) {
    rt::draw_set_color(colour);
    double py = y;
    for (const std::u32string& l : lines(text, true)) {
        // The width leaves out the same marks as the loop below, so centring (1) and right
        // alignment (2) fit what is really drawn. Other values align left.
        const double w = double(shown(l, true)) * kOldAdvance;
        double px = align == 1 ? x - w / 2 : align == 2 ? x - w : x;
        for (size_t i = 0; i < l.size(); ++i) {
            const char32_t c = l[i];
            if (c == U'\\' && i + 1 < l.size()) {
                // A code without a colour is still swallowed. A colour set here carries on into
                // the following lines, since the starting colour is set only once.
                if (auto col = markup_colour(l[++i])) rt::draw_set_color(*col);
                continue;
            }
            if (c == U'^' && i + 1 < l.size()) {
                ++i;
                continue;
            }
            if (c == U'%' || c == U'/') continue;
            rt::draw_text(px, py, rt::utf8_encode(c));
            px += kOldAdvance;
        }
        py += kOldLineStep;
    }
}

void draw_dbox_new(double x1, double y1, double x2, double y2, rt::Color outer, rt::Color inner, double border) {
    const double alpha = rt::draw_get_alpha();
    rt::draw_set_color(outer);
    rt::draw_rectangle(x1, y1, x2, y2, false);
    // The inside is laid over the outer rectangle at half the current alpha, so the outer colour
    // shows through. The caller's alpha is put back at the end.
    rt::draw_set_alpha(alpha / 2);
    rt::draw_set_color(inner);
    rt::draw_rectangle(x1 + border, y1 + border, x2 - border, y2 - border, false);
    rt::draw_set_alpha(alpha);
}

namespace {

// Dividers as wide as the border, in the outer colour; `at(s)` gives the
// distance of divider s from the box's left or top edge.
template <class At>
void dividers(double left, double top, double right, double bottom, double border, std::string_view mode, int count,
              At at) {
    const double vx = rt::view_xview(), vy = rt::view_yview(), vw = rt::view_wview();
    const double x1 = vx + left, y1 = vy + top, x2 = vx + vw - right, y2 = vy + bottom, half = border / 2;
    // Each divider is centred on its distance, half a border to either side. A mode other than
    // "X", "Y" or "XY" draws none.
    for (int s = 1; s <= count; ++s) {
        const double d = at(s);
        if (mode == "X" || mode == "XY") rt::draw_rectangle(x1 + d - half, y1, x1 + d + half, y2, false);
        if (mode == "Y" || mode == "XY") rt::draw_rectangle(x1, y1 + d - half, x2, y1 + d + half, false);
    }
}

}  // namespace

// Distances shrink as s grows: margins adding up to 120 put three dividers at 120, 60 and 40.
void draw_dbox_separated(double left, double top, double right, double bottom, rt::Color outer, rt::Color inner,
                         double border, std::string_view mode, int count) {
    draw_dbox_separated2(left, top, right, bottom, outer, inner, border, "", 0, 0);
    rt::draw_set_color(outer);
    dividers(left, top, right, bottom, border, mode, count, [&](int s) { return (left + right) / s; });
}

// The same fractions in rising order: a sum of 120 with a count of 4 gives 40, 60 and 120. A count
// of 1 gives no divider.
void draw_dbox_slices(double left, double top, double right, double bottom, rt::Color outer, rt::Color inner,
                      double border, int count, std::string_view mode) {
    draw_dbox_separated2(left, top, right, bottom, outer, inner, border, "", 0, 0);
    rt::draw_set_color(outer);
    // The last divider would divide by zero: it is left out.
    dividers(left, top, right, bottom, border, mode, count - 1, [&](int s) { return (left + right) / (count - s); });
}

// The inside goes on a surface of its own, made for this one drawing and
// freed once it is shown, so that calling it every frame keeps none.
void draw_dbox_aaa(double left, double top, double right, double bottom, rt::Color outer, rt::Color inner,
                   double border, std::string_view mode, int count) {
    const double vx = rt::view_xview(), vy = rt::view_yview(), vw = rt::view_wview();
    const double x1 = vx + left, y1 = vy + top, x2 = vx + vw - right, y2 = vy + bottom, half = border / 2;
    rt::draw_set_color(outer);
    rt::draw_rectangle(x1, y1, x2, y2, false);
    // The 1 is added because both edge pixels belong to the inside: from 10 to 110 with a border
    // of 3 it runs from 13 to 107, which is 95 px.
    const int w = int(x2 - x1 - 2 * border + 1), h = int(y2 - y1 - 2 * border + 1);
    // A box too small for an inside stays a plain outer rectangle, and no surface is created.
    if (w <= 0 || h <= 0) return;
    const int inside = rt::surface_create(w, h);
    rt::surface_set_target(inside);
    // A new surface has no defined contents, so it is filled before the dividers go on.
    rt::draw_clear(inner);
    rt::draw_set_color(outer);
    for (int s = 1; s <= count; ++s) {
        // The surface is shown one border in, so a distance of 60 with a border of 3 becomes 57
        // here and lands at 60 again.
        const double d = (left + right) / s - border;  // from the inside's edge
        if (mode == "X" || mode == "XY") rt::draw_rectangle(d - half, 0, d + half, h, false);
        if (mode == "Y" || mode == "XY") rt::draw_rectangle(0, d - half, w, d + half, false);
    }
    // Drawing has to return to the normal target before the surface can be shown and freed.
    rt::surface_reset_target();
    rt::draw_surface_ext(inside, x1 + border, y1 + border, 1, 1, 0, rt::c_white, 1);
    rt::surface_free(inside);
}

}  // namespace qm
