#include "chapter1/lasers.h"

#include <cmath>
#include <optional>
#include <utility>

#include "core/globals.h"
#include "core/room_table.h"
#include "chapter1/levers.h"
#include "overworld/player.h"
#include "overworld/sounds.h"
#include "runtime/api.h"

namespace qm {

namespace {

constexpr double kOff = 3;  // the dark frame

// The blue lever of room_mines5a pulled in this visit, not yet for good:
// from then on the player goes back to the lever's side of the room.
bool blueLeverPulledThisVisit() {
    const obj_blue_lever* lever = rt::instance_first<obj_blue_lever>();
    return lever && lever->dis == 1 && global.flag[6] != 1;
}

void playOnce(const char* name) {
    const int s = rt::sound_find(name);
    if (s < 0) return;
    rt::audio_stop_sound(s);
    rt::audio_play_sound(s, 10, false);
}

void stop(const char* name) {
    if (const int s = rt::sound_find(name); s >= 0) rt::audio_stop_sound(s);
}

}  // namespace

// ---------------------------------------------------------------- obj_lasers

constexpr double kCell = 10;  // the beam picture's cell, tiled over the area

void obj_lasers::onCreate() {
    sprite_index = rt::sprite_find("spr_laser_h");
    image_speed = 0;
    image_xscale = image_yscale = 2;  // 20 x 20 unless placed otherwise
}

// The area's width and height in pixels; the picture's cells are scaled to it.
void obj_lasers::fields(rt::Fields& f) {
    f("index", index, laser_channel)("on", on);
    f.property("width", image_xscale * kCell, [this](double v) { image_xscale = v / kCell; }, rt::positive);
    f.property("height", image_yscale * kCell, [this](double v) { image_yscale = v / kCell; }, rt::positive);
}

void obj_lasers::onStep() {
    if (on == 1)
        if (obj_player* p = rt::instance_first<obj_player>(); p && rt::instances_overlap(*this, *p)) sendBack();
    channelRules();
    image_index = on == 1 ? index : kOff;
}

void obj_lasers::sendBack() const {
    obj_player* p = rt::instance_first<obj_player>();
    std::optional<std::pair<double, double>> back;
    switch (rt::room()) {
        case room_mines3: back = {200, 160}; break;
        // Until the blue lever has been pulled and its room left, the blue
        // laser holds.
        case room_mines5:
            if (index != 1 || global.flag[6] != 1) back = {170, 200};
            break;
        case room_mines5a: back = blueLeverPulledThisVisit() ? std::pair{160.0, 160.0} : std::pair{160.0, 480.0}; break;
        case room_mines12: back = {120, 180}; break;
        default: break;
    }
    if (back) {
        p->x = back->first;
        p->y = back->second;
    }
    play_sound("snd_hurt1");
}

void obj_lasers::channelRules() {
    if (index != 1) return;
    if (rt::room() == room_mines5 && global.flag[6] == 1) on = 0;
    if (rt::room() == room_mines12 && global.flag[8] == 2) on = 0;
}

// Beam cells across the area, running the long way.
void obj_lasers::onDraw() {
    const int spr = rt::sprite_find(image_xscale >= image_yscale ? "spr_laser_h" : "spr_laser_v");
    if (spr < 0) return;
    const double w = image_xscale * kCell, h = image_yscale * kCell;
    for (double yy = 0; yy < h; yy += kCell)
        for (double xx = 0; xx < w; xx += kCell)
            rt::draw_sprite_part_ext(spr, image_index, 0, 0, int(std::min(kCell, w - xx)), int(std::min(kCell, h - yy)),
                                     x + xx, y + yy, 1, 1, rt::c_white, image_alpha);
}

void lasers_set(double channel, int lit) {
    for (obj_lasers* l : rt::engine().all<obj_lasers>()) {
        if (l->index != channel) continue;
        l->on = lit < 0 ? (l->on == 1 ? 0 : 1) : lit;
    }
}

// ---------------------------------------------------------------- obj_red_groundswitch

void obj_red_groundswitch::onCreate() {
    sprite_index = rt::sprite_find("spr_red_groundswitch");
    image_speed = 0;
    depth = 900000;  // on the floor, under everyone
}

void obj_red_groundswitch::onStep() {
    image_index = on;
    if (on != 0) return;
    obj_player* p = rt::instance_first<obj_player>();
    if (!p || !rt::instances_overlap(*this, *p)) return;
    lasers_set(2, 1);
    play_sound("snd_noise");
    playOnce("mus_timer");
    alarm[0] = 60;
    on = 1;
}

void obj_red_groundswitch::onAlarm(int n) {
    if (n != 0) return;
    lasers_set(2, 0);
    stop("mus_timer");
    on = 0;
}

void obj_red_groundswitch::onRoomEnd() { stop("mus_timer"); }

}  // namespace qm
