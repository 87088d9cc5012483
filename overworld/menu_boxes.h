// Drawing shared by the pause menus: their boxes, texts that keep inside
// them and whole numbers. Positions are relative to the view.
#pragma once

#include <string>

namespace qm {

// A number as the menus write it: whole, rounded down.
std::string menu_number(double v);
// A white frame 3 px wide around black, from view (x1, y1) to (x2, y2).
void menuBox(double x1, double y1, double x2, double y2);
// Text at view (x, y) drawn at `scale`, narrowed where it would run past
// `room` px: no number or name the game allows runs out of its box.
void fitText(double x, double y, const std::string& text, double room, double scale = 1);

}  // namespace qm
