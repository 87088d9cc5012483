// Box and text helpers beside core/box_draw.h (draw_dbox, draw_menudbox,
// draw_textshad): the storage box's divided panel and the credits' coloured
// text.
#pragma once

#include <string_view>

#include "runtime/types.h"

namespace qm {

// draw_dbox with square corners and divider bars as wide as the border, in
// the outer colour: mode "X" (or 0) a vertical bar `dx` from the left edge,
// "Y" (1) a horizontal bar `dy` below the top, "XY" (2) both, the vertical
// one stopping at the horizontal; any other mode no bar.
void draw_dbox_separated2(double left, double top, double right, double bottom, rt::Color outer,
                          rt::Color inner, double border, std::string_view mode, double dx, double dy);
void draw_dbox_separated2(double left, double top, double right, double bottom, rt::Color outer,
                          rt::Color inner, double border, int mode, double dx, double dy);

// Draws `text` character by character from (x, y), starting white: "#"
// goes to the second line 14 px lower, "\" and a colour letter switch the
// colour; each character moves the pen by its width + 1 (+1 more after
// ":", "W" and "M").
void draw_text_new(double x, double y, std::string_view text);

}  // namespace qm
