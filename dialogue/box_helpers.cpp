/*
 * Draws a framed panel with divider bars, and text with inline colour codes. The panel is layered:
 * a filled outer rectangle, an inner one inset by the border, then the bars on top, so the order
 * of the calls matters. The text is drawn one code point at a time with a moving pen.
 */
#include "dialogue/box_helpers.h"

#include "dialogue/markup.h"
#include "runtime/api.h"
#include "runtime/utf8.h"

namespace qm {

void draw_dbox_separated2(double left, double top, double right, double bottom, rt::Color outer,
                          rt::Color inner, double border, std::string_view mode, double dx, double dy) {
    const double vx = rt::view_xview(), vy = rt::view_yview(), vw = rt::view_wview();
    // `right` is a margin from the view's right edge, while the other three count from its left or
    // top. In a view 320 wide at x 100, left 10 and right 10 give x1 = 110 and x2 = 410.
    const double x1 = vx + left, y1 = vy + top, x2 = vx + vw - right, y2 = vy + bottom, half = border / 2;
    rt::draw_set_color(outer);
    rt::draw_rectangle(x1, y1, x2, y2, false);
    rt::draw_set_color(inner);
    rt::draw_rectangle(x1 + border, y1 + border, x2 - border, y2 - border, false);
    rt::draw_set_color(outer);
    // The bar is centred on dx: with border 4 and dx 50 it covers x1 + 48 to x1 + 52.
    if (mode == "X") rt::draw_rectangle(x1 + dx - half, y1, x1 + dx + half, y2, false);
    if (mode == "Y" || mode == "XY") rt::draw_rectangle(x1, y1 + dy - half, x2, y1 + dy + half, false);
    // Ends at the middle of the horizontal bar, so the two join without a gap.
    if (mode == "XY") rt::draw_rectangle(x1 + dx - half, y1, x1 + dx + half, y1 + dy, false);
}

void draw_dbox_separated2(double left, double top, double right, double bottom, rt::Color outer,
                          rt::Color inner, double border, int mode, double dx, double dy) {
    const char* named = mode == 0 ? "X" : mode == 1 ? "Y" : mode == 2 ? "XY" : "";
    draw_dbox_separated2(left, top, right, bottom, outer, inner, border, std::string_view(named), dx, dy);
}

void draw_text_new(double x, double y, std::string_view text) {
    const std::u32string chars = rt::utf8_decode(text);
    double px = x, py = y;
    rt::draw_set_color(rt::c_white);
    for (size_t i = 0; i < chars.size(); ++i) {
        const char32_t c = chars[i];
        if (c == U'#') {
            px = x;
            // Counted from y, not py, so a further '#' returns to the same second line.
            py = y + 14;
            continue;
        }
        if (c == U'\\') {
            if (i + 1 < chars.size())
                if (auto colour = markup_colour(chars[i + 1])) rt::draw_set_color(*colour);
            // Together with the loop's own step this skips the backslash and its letter, even when
            // the letter names no colour.
            ++i;
            continue;
        }
        rt::draw_text(px, py, rt::utf8_encode(c));
        px += rt::char_width(c) + 1;
        // A 'W' 8 px wide moves the pen 10 px.
        if (c == U':' || c == U'W' || c == U'M') px += 1;
    }
}

}  // namespace qm
