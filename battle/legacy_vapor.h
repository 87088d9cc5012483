// The older dust's cell maps: for the eight monster pictures of the older
// battles, one digit a cell of the picture (1 filled, 0 empty), row by row,
// ended by "2"; "" for any other sprite. The live dust reads the picture's
// mask itself.
#pragma once

#include <string>

namespace qm {

std::string scr_getvapordata(int sprite);

}  // namespace qm
