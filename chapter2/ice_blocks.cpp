#include "chapter2/ice_blocks.h"

#include <cmath>

#include "chapter2/ice_lasers.h"
#include "chapter2/light_beams.h"
#include "chapter2/puzzle_ghost.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "core/input_action.h"
#include "core/room_table.h"
#include "overworld/player.h"
#include "overworld/solids.h"
#include "overworld/sounds.h"
#include "runtime/api.h"

namespace qm {

namespace {

constexpr double kSlide = 3;
constexpr double kGrid = 20;
constexpr double kZoneDepth = 998000;  // on the ice, under the block and everyone

enum Key { kUp = 3, kDown = 4, kLeft = 5, kRight = 6 };

double snap(double v) { return std::round(v / kGrid) * kGrid; }

}  // namespace

void obj_winzone::onCreate() {
    sprite_index = rt::sprite_find("spr_winzone");
    image_speed = 0;
    depth = kZoneDepth;
}

void obj_losezone::onCreate() {
    sprite_index = rt::sprite_find("spr_losezone");
    image_speed = 0;
    depth = kZoneDepth;
}

// ---------------------------------------------------------------- obj_boxwall

void obj_boxwall::onCreate() {
    sprite_index = rt::sprite_find("spr_area");
    image_speed = 0;
    image_xscale = image_yscale = kGrid;  // one cell unless placed wider
    depth = kZoneDepth;
}

void obj_boxwall::fields(rt::Fields& f) {
    f("visible", visible);
    area_fields(f, *this);
}

// One snow bank a cell over the area.
void obj_boxwall::onDraw() {
    const int spr = rt::sprite_find("spr_boxwall");
    const rt::Box b = bbox();
    for (double yy = b.top; yy < b.bottom; yy += kGrid)
        for (double xx = b.left; xx < b.right; xx += kGrid) rt::draw_sprite(spr, 0, xx, yy);
}

// ---------------------------------------------------------------- IceBlock

void IceBlock::onCreate() {
    sprite_index = rt::sprite_find("spr_iceblock");
    image_speed = 0;
    depth = 900000 - 1;
}

void IceBlock::onStep() {
    if (solved()) {
        open_puzzle_room();
        if (const obj_winzone* w = rt::instance_first<obj_winzone>()) rest(w->x, w->y);
        return;
    }
    if (!sliding()) push();
    else slide();
}

// The player leaning on a side with the key toward the block held.
void IceBlock::push() {
    const par_player* p = rt::instance_first<par_player>();
    if (!p) return;
    auto leans = [&](double dx, double dy, int key) {
        return keyboard_multicheck(key) && rt::instances_overlap_at(*this, x + dx, y + dy, *p);
    };
    if (leans(0, -kSlide, kDown)) set_vspeed(kSlide);
    else if (leans(0, kSlide, kUp)) set_vspeed(-kSlide);
    else if (leans(-kSlide, 0, kRight)) set_hspeed(kSlide);
    else if (leans(kSlide, 0, kLeft)) set_hspeed(-kSlide);
    else return;
    global.move = 0;
}

void IceBlock::slide() {
    if (const obj_winzone* w = rt::instance_place<obj_winzone>(*this, x, y)) {
        reachTarget(w->x, w->y);
        return;
    }
    if (rt::place_meeting<obj_losezone>(*this, x, y) || (stoppedByLasers() && litLaserHere()) || wayOut()) {
        rest(xstart, ystart);
        return;
    }
    if (rt::place_meeting<obj_boxwall>(*this, x, y + vspeed()) ||
        rt::place_meeting<obj_boxwall>(*this, x + hspeed(), y))
        rest(snap(x), snap(y));
}

void IceBlock::rest(double px, double py) {
    if (sliding()) global.move = 1;
    set_hspeed(0);
    set_vspeed(0);
    x = px;
    y = py;
}

bool IceBlock::litLaserHere() const {
    for (obj_icelaser* l : rt::engine().all<obj_icelaser>())
        if (l->image_index == 0 && rt::instances_overlap(*this, *l)) return true;
    return false;
}

// A block that nothing on the pond would stop: it must not slide on for ever.
bool IceBlock::wayOut() const {
    const double nx = x + hspeed(), ny = y + vspeed();
    const rt::Box b = bboxAt(nx, ny);
    if (b.left < 0 || b.top < 0 || b.right > rt::room_width() || b.bottom > rt::room_height()) return true;
    return rt::place_meeting<par_solid>(*this, nx, ny);
}

bool IceBlock::solved() const { return global.areapop[entry()] == solvedValue(); }

void IceBlock::reachTarget(double tx, double ty) {
    play_sound("snd_screenshake");
    rest(tx, ty);
    global.areapop[entry()] = solvedValue();
}

// ---------------------------------------------------------------- the three blocks

// Seen only in its own room.
void obj_iceblock_2::onCreate() {
    IceBlock::onCreate();
    if (rt::room() != room_forest7) sprite_index = -1;
}

void obj_iceblock_3::onStep() {
    scr_depth(*this);
    IceBlock::onStep();
}

// On its target cell the block turns the beam: the beam starts anew. The
// beam, not the block, says when the puzzle is solved.
void obj_iceblock_3::reachTarget(double tx, double ty) {
    rest(tx, ty);
    if (obj_lightstart_2* beam = rt::instance_first<obj_lightstart_2>()) beam->restart();
    play_sound("snd_noise");
}

}  // namespace qm
