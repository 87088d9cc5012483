// The older text measures and box drawings: fixed-advance widths of texts
// whose lines break at "#" (and "&"), the aligned text drawer that uses
// them, and the older box shapes.
#pragma once

#include <string_view>

#include "runtime/types.h"

namespace qm {

constexpr double kOldAdvance = 8;    // px a character
constexpr double kOldLineStep = 14;  // px a line

// `lineHeight` times the number of "#" and "&" marks.
double string_height_exp(std::string_view text, double lineHeight);
// The widest line (split at "#" and "&") at `advance` a character.
double string_width_exp(std::string_view text, double advance);
// The width of line `line` (from 1, split at "#"), pauses ("^" and a digit)
// and colour marks ("\" and a letter) left out; 0 past the last line.
double string_width_line(std::string_view text, int line, double advance);
// The widest line, pauses, "%" marks and marks written with "/" left out.
double string_width_new(std::string_view text, double advance);

// Text at a fixed 8 px advance with the writer's colour letters; "#" and
// "&" go 14 px down. Align 0 starts at x, 1 centres each line on it, 2
// ends there.
void draw_text_align(double x, double y, std::string_view text, int align, rt::Color colour);

// A box in room coordinates: the outer rectangle whole, the inner one
// `border` in at half opacity.
void draw_dbox_new(double x1, double y1, double x2, double y2, rt::Color outer, rt::Color inner, double border);
// draw_dbox_separated2's box with `count` dividers at (left + right) / s
// for s = 1 to count, in mode "X", "Y" or "XY".
void draw_dbox_separated(double left, double top, double right, double bottom, rt::Color outer, rt::Color inner,
                         double border, std::string_view mode, int count);
// The same with the vertical dividers at (left + right) / (count - s).
void draw_dbox_slices(double left, double top, double right, double bottom, rt::Color outer, rt::Color inner,
                      double border, int count, std::string_view mode);
// draw_dbox_separated's box with its inside drawn on a surface of its own.
void draw_dbox_aaa(double left, double top, double right, double bottom, rt::Color outer, rt::Color inner,
                   double border, std::string_view mode, int count);

}  // namespace qm
