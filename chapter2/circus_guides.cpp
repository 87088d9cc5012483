#include "chapter2/circus_guides.h"

#include <cmath>

#include "core/helpers.h"
#include "overworld/travel.h"
#include "runtime/api.h"
#include "runtime/engine.h"

namespace qm {

namespace {

constexpr double kPlaceX = 40, kPlaceY = 120;  // where he watches the tent's games
const char* const kPath = "path_zavovo_3";

}  // namespace

const char* guide_facing_sprite(double direction) {
    const double d = std::fmod(std::fmod(direction, 360) + 360, 360);
    if (d <= 45 || d > 315) return "spr_zavovo_right";
    if (d <= 135) return "spr_zavovo_back";
    if (d <= 225) return "spr_zavovo_left";
    return "spr_zavovo_front";
}

void add_circus_paths(rt::Engine& e) {
    // From beside the entrance up into the tent and west to his place.
    e.paths.push_back({kPath, {{240, 200}, {240, 160}, {kPlaceX, 160}, {kPlaceX, kPlaceY}}, false});
}

// ---------------------------------------------------------------- CircusGuide

void CircusGuide::onCreate() {
    image_speed = 0.2;
    dirs = startDirs();
    set_direction(startFacing());
    sprite_index = rt::sprite_find(guide_facing_sprite(direction()));
}

void CircusGuide::onStep() {
    scr_depth(*this);
    if (dirs == 1) sprite_index = rt::sprite_find(guide_facing_sprite(direction()));
    if (rt::place_meeting<obj_door>(*this, x, y)) destroy();
}

// ---------------------------------------------------------------- obj_zavovo_5

void obj_zavovo_5::fields(rt::Fields& f) {
    CircusGuide::fields(f);
    f("walking", walking);
}

void obj_zavovo_5::walkToPlace() {
    path_start(rt::engine().findPath(kPath), 3, rt::PathEnd::Stop, false);
    walking = path_index >= 0 ? 1 : 0;
}

void obj_zavovo_5::standAtPlace() {
    path_end();
    walking = 0;
    x = kPlaceX;
    y = kPlaceY;
    set_direction(0);
}

// On his way he faces where he goes (the path moves him after the step).
void obj_zavovo_5::onEndStep() {
    if (walking == 1 && (x != xprevious || y != yprevious))
        set_direction(rt::point_direction(xprevious, yprevious, x, y));
}

// At his place he turns to watch the games.
void obj_zavovo_5::onPathEnd() {
    walking = 0;
    set_direction(0);
}

// ---------------------------------------------------------------- obj_zavovo_6

void obj_zavovo_6::fields(rt::Fields& f) {
    CircusGuide::fields(f);
    f("fade", fade);
}

void obj_zavovo_6::onStep() {
    CircusGuide::onStep();
    if (fade != 1 || destroyed()) return;
    if (image_alpha <= 0) {
        destroy();
        return;
    }
    image_alpha -= 0.05;
}

}  // namespace qm
