// The walks of the forest's actors: the guide's two courses, run relative
// to where he stands, and the one-off walks a scene builds from points in
// the room.
#pragma once

#include <initializer_list>

#include "runtime/paths.h"

namespace qm {

// path_zavovo_1 (out of room_forest2 by its east door) or path_zavovo_2
// (up the glade of the bullies and out); -1 for any other name.
int forest_path(const char* name);

// The path `name` with these points, open, made anew on every call.
int built_path(const char* name, std::initializer_list<rt::PathPoint> points);

}  // namespace qm
