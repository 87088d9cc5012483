#include "chapter2/boats.h"

#include <cmath>

#include "chapter2/forest_paths.h"
#include "core/room_table.h"
#include "runtime/api.h"

namespace qm {

namespace {

const char* const kPath = "path_boat";
constexpr double kTurnY = 170;  // up the river: the next boat leaves the start
constexpr double kMarkX = 60;   // where the last boats stop and sink

}  // namespace

// ---------------------------------------------------------------- BoatBase

void BoatBase::onCreate() {
    sprite_index = rt::sprite_find(boatSprite());
    image_speed = 0.2;
    image_index = std::fmod(std::fabs(x), 4);  // neighbouring boats bob out of step
}

void BoatBase::drawRider() const {
    if (!carriesPlayer()) return;
    rt::draw_sprite_part_ext(rt::sprite_find("spr_player_right"), 0, 0, 0, 17, 23, x + 10, y - 11, 1, 1, rt::c_white,
                             image_alpha);
}

// ---------------------------------------------------------------- obj_boat

void obj_boat::onCreate() {
    BoatBase::onCreate();
    if (rt::room() == room_forest13) set_hspeed(3);
}

// ---------------------------------------------------------------- obj_newboat

void obj_newboat::onCreate() {
    BoatBase::onCreate();
    // East along the river, up it, and east out of the room.
    path_start(built_path(kPath, {{165, 200}, {260, 200}, {260, 140}, {700, 140}}), 3, rt::PathEnd::Stop, true);
    xstart = x;
    ystart = y;
}

// The path moves it after the step: its heading and its marks are read here.
void obj_newboat::onEndStep() {
    if (x != xprevious || y != yprevious) set_direction(rt::point_direction(xprevious, yprevious, x, y));
    if (direction() == 0) sprite_index = rt::sprite_find("spr_boat_right");
    if (direction() == 90) sprite_index = rt::sprite_find("spr_boat_back");
    if (noboat == 1 && y <= kTurnY && yprevious > kTurnY) {
        noboat = 0;
        rt::instance_create<obj_newboat>(xstart, ystart);
    }
    if (bbox_left() >= rt::room_width()) destroy();
}

void obj_newboat::onDraw() {
    draw_self();
    drawRider();
}

// ---------------------------------------------------------------- obj_lastboat

void obj_lastboat::onCreate() {
    BoatBase::onCreate();
    set_hspeed(3);
}

void obj_lastboat::onStep() {
    if (sinking == 1) {
        image_angle -= 5;
        image_alpha -= 0.075;
        y_new += 0.3;
        y += y_new;
        if (image_alpha <= 0) destroy();
        return;
    }
    if (noboat == 1 && x + hspeed() >= kMarkX && x < kMarkX) {
        noboat = 0;
        x = kMarkX;
        set_hspeed(0);
        rt::instance_create<obj_lastboat>(xstart, ystart);
        alarm[0] = 30;
    }
}

void obj_lastboat::onAlarm(int k) {
    if (k == 0) sinking = 1;
}

void obj_lastboat::onDraw() {
    draw_self();
    drawRider();
}

}  // namespace qm
