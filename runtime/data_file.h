// The game's authored data files (room files, manifests, the font list,
// pictures, text tables) are read whole and checked before they are parsed,
// so that a damaged file is refused at start-up with a message naming it,
// never half read.
#pragma once

#include <string>
#include <vector>

namespace rt {

// Reads `path` whole. Refused, with `error` as "FILE: what" or
// "FILE:LINE: what": a missing, unreadable or empty file, a folder, FIFO or
// other file that is not a regular one, a file that does not end with a line
// end (cut short), a line ended by a bare CR, and NUL bytes.
bool read_data_file(const std::string& path, std::string& text, std::string& error);

// The file's lines without their line ends ("\n" or "\r\n").
std::vector<std::string> data_lines(const std::string& text);

// A number word of a data file: finite and within [lo, hi]; "nan", "inf"
// and anything out of range are refused, so that it converts to an integer
// safely.
bool data_number(const std::string& word, double lo, double hi, double& out);

}  // namespace rt
