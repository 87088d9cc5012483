#include "chapter2/circus_guides.h"

#include "chapter2/forest_paths.h"
#include "runtime/api.h"

namespace qm {

namespace {

constexpr double kPlaceX = 40, kPlaceY = 120;  // where he watches the tent's games

}  // namespace

void obj_zavovo_4::onCreate() {
    GuideActor::onCreate();
    set_direction(90);
    sprite_index = facingSprite(direction());
}

// ---------------------------------------------------------------- obj_zavovo_5

void obj_zavovo_5::onCreate() {
    GuideActor::onCreate();
    dirs = 1;
    set_direction(270);
}

void obj_zavovo_5::fields(rt::Fields& f) {
    GuideActor::fields(f);
    f("walking", walking);
}

void obj_zavovo_5::walkToPlace() {
    // From beside the entrance up into the tent and west to his place.
    const int path = built_path("path_zavovo_3", {{0, 0}, {0, -40}, {kPlaceX - 240, -40}, {kPlaceX - 240, kPlaceY - 200}});
    path_start(path, 3, rt::PathEnd::Stop, false);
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

void obj_zavovo_6::onCreate() {
    GuideActor::onCreate();
    set_direction(180);
    sprite_index = facingSprite(direction());
}

void obj_zavovo_6::fadeStep() {
    if (fade != 1) return;
    if (image_alpha <= 0) {
        destroy();
        return;
    }
    image_alpha -= 0.05;
}

}  // namespace qm
