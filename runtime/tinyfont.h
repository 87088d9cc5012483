// A tiny built-in 3 x 5 pixel font for ASCII, used by stand-in labels and by
// the fallback glyphs of a FontStore without a glyph source.
#pragma once

#include <cstdint>

namespace rt {

// The glyph of `c` as 15 bits: bit (y * 3 + x) is ink at column x, row y
// (0..2, 0..4). Lower case is drawn as upper case; 0 for blanks and for code
// points the font lacks (tiny_has tells them apart).
uint16_t tiny_glyph(char32_t c);
bool tiny_has(char32_t c);
inline bool tiny_ink(uint16_t g, int x, int y) { return (g >> (y * 3 + x)) & 1u; }

}  // namespace rt
