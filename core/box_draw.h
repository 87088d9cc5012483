// The framed boxes and shadowed labels that menus, the save point, the text
// box and the battle box share. They draw with the current font, alignment
// and opacity, in the calling object's drawing event.
#pragma once

#include <string_view>

#include "runtime/types.h"

namespace qm {

// A box placed on the view: `left` and `right` are margins from the view's
// edges, `top` and `bottom` both count from the view's top. The outer colour
// fills it, the inner colour fills it again `border` pixels in; corners are
// rounded 10 px across. The drawing colour stays at the inner colour.
void draw_dbox(double left, double top, double right, double bottom, rt::Color outer, rt::Color inner,
               double border);

// A nine-slice frame over (x1, y1)-(x2, y2), from frame 0 of `sprite`, a
// square of 2c + 3 pixels: c x c corners, one-pixel strips between them and
// a centre pixel, each stretched to fit; drawn unblended at the drawing alpha.
void draw_menudbox(int sprite, int c, double x1, double y1, double x2, double y2);

// Text with a black shadow one pixel right and down; "#" breaks lines. The
// drawing colour stays at `colour`.
void draw_textshad(double x, double y, std::string_view text, rt::Color colour);

}  // namespace qm
