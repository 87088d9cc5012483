// Placement fields as the room files give them ("index=B", "msg[2]=...",
// "msg_act[0][4]=..."): the small parsers every overworld type's setField
// uses, so that a bad value is refused the same way everywhere.
#pragma once

#include <string>
#include <string_view>

namespace qm {

// A finite number written in full ("3", "-0.5"); false otherwise.
bool field_number(std::string_view value, double& out);
// 0 or 1.
bool field_flag(std::string_view value, bool& out);
// "NAME[I]" with 0 <= I < size; false for another key or an index outside.
bool field_index(std::string_view key, std::string_view name, long size, long& i);
// "NAME[I][J]" with both indices below `size`.
bool field_index2(std::string_view key, std::string_view name, long size, long& i, long& j);
// One of the exit letters "A" to "D" and "X".
bool field_exit_letter(std::string_view value);

}  // namespace qm
