/*
 * Draws boxes and labels from plain fills, sprite pieces and doubled text, keeping no state but
 * the drawing colour.
 */
#include "core/box_draw.h"

#include "runtime/api.h"

namespace qm {

using namespace rt;

void draw_dbox(double left, double top, double right, double bottom, Color outer, Color inner, double border) {
    // Adding the view's origin keeps the box in place on screen while the view scrolls.
    const double vx = view_xview(), vy = view_yview(), vw = view_wview();
    draw_set_color(outer);
    draw_roundrect_ext(vx + left, vy + top, vx + vw - right, vy + bottom, 10, 0, false);
    draw_set_color(inner);
    draw_roundrect_ext(vx + left + border, vy + top + border, vx + vw - right - border, vy + bottom - border, 10, 0,
                       false);
}

void draw_menudbox(int sprite, int c, double x1, double y1, double x2, double y2) {
    const double a = draw_get_alpha();
    // With c = 5 and a box from 0 to 100, the edge strips are 91 long and run from 5 to 96, one
    // pixel under the far corner at 95; the corners are drawn last and cover it. In the sprite,
    // mid is 6 and far is 8.
    const double sx = x2 - x1 - 2 * c + 1, sy = y2 - y1 - 2 * c + 1;
    const int far = c + 3, mid = c + 1;
    auto piece = [&](int left, int top, int w, int h, double x, double y, double xs, double ys) {
        draw_sprite_part_ext(sprite, 0, left, top, w, h, x, y, xs, ys, c_white, a);
    };
    piece(mid, mid, 1, 1, x1 + c, y1 + c, x2 - x1 - 2 * c, y2 - y1 - 2 * c);
    piece(mid, 0, 1, c, x1 + c, y1, sx, 1);
    piece(mid, far, 1, c, x1 + c, y2 - c, sx, 1);
    piece(0, mid, c, 1, x1, y1 + c, 1, sy);
    piece(far, mid, c, 1, x2 - c, y1 + c, 1, sy);
    piece(0, 0, c, c, x1, y1, 1, 1);
    piece(far, 0, c, c, x2 - c, y1, 1, 1);
    piece(0, far, c, c, x1, y2 - c, 1, 1);
    piece(far, far, c, c, x2 - c, y2 - c, 1, 1);
}

void draw_textshad(double x, double y, std::string_view text, Color colour) {
    draw_set_color(c_black);
    draw_text(x + 1, y + 1, text);
    draw_set_color(colour);
    draw_text(x, y, text);
}

}  // namespace qm
