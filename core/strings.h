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
// `s` without `count` characters from `pos`.
std::string string_delete(std::string_view s, int pos, int count);
// `s` with `sub` put before character `pos` (past the end: appended).
std::string string_insert(std::string_view sub, std::string_view s, int pos);
std::string string_replace_all(std::string_view s, std::string_view sub, std::string_view with);
// How often `sub` occurs in `s`, without overlaps.
int string_count(std::string_view sub, std::string_view s);
// Lower and upper case of the ASCII letters; other characters stay.
std::string string_lower(std::string_view s);
std::string string_upper(std::string_view s);
// A number as the game prints it: whole numbers without a fraction,
// others with two decimals ("3", "2.50").
std::string string_num(double v);

}  // namespace qm
