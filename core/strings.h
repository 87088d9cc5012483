// Text helpers as the game's scripts use them: positions count characters
// (code points of UTF-8 text), not bytes, and start at 1.
#pragma once

#include <string>
#include <string_view>

namespace qm {

int string_length(std::string_view s);
// The character at `pos` (1-based); "" outside 1..length.
std::string string_char_at(std::string_view s, int pos);
// `count` characters from `pos`; a `pos` below 1 reads from 1, and the copy
// stops at the end of the text.
std::string string_copy(std::string_view s, int pos, int count);
// Position of the first `sub` in `s`, 0 when absent (arguments in the game's order).
int string_pos(std::string_view sub, std::string_view s);
// How often `sub` occurs in `s`, without overlaps.
int string_count(std::string_view sub, std::string_view s);
// Lower case of the ASCII letters; other characters stay.
std::string string_lower(std::string_view s);
// A number as the game prints it: whole numbers without a fraction,
// others with two decimals ("3", "2.50").
std::string string_num(double v);

}  // namespace qm
