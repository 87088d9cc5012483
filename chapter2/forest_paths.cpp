#include "chapter2/forest_paths.h"

#include <string>
#include <vector>

#include "runtime/engine.h"

namespace qm {

namespace {

struct Course {
    const char* name;
    std::vector<rt::PathPoint> points;
};

// Relative courses: from room_forest2's x 240 under the player's road to
// its east door; from the bullies' glade up past the save point to door B.
const Course kCourses[] = {
    {"path_zavovo_1", {{0, 0}, {20, 90}, {470, 90}, {480, 60}}},
    {"path_zavovo_2", {{0, 0}, {40, -80}, {40, -220}, {60, -300}}},
};

int set_path(const std::string& name, const std::vector<rt::PathPoint>& points) {
    return rt::engine().putPath(rt::Path{name, points, false});
}

}  // namespace

int forest_path(const char* name) {
    for (const Course& c : kCourses)
        if (name == std::string(c.name)) return set_path(c.name, c.points);
    return -1;
}

int built_path(const char* name, std::initializer_list<rt::PathPoint> points) { return set_path(name, points); }

}  // namespace qm
