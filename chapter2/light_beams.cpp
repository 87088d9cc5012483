/*
 * Grows a beam of light segment by segment and opens the puzzle room when its head meets a
 * receiver. At each end step the base class tests the receiver, lets the subclass bend the beam,
 * then lengthens the last segment. global.areapop at entry() holds the solved state, which the
 * mirrors of the first puzzle read too. Turning a mirror restarts the beam, since its old bends no
 * longer hold.
 */
#include "chapter2/light_beams.h"

#include <cmath>

#include "chapter2/ice_blocks.h"
#include "chapter2/puzzle_ghost.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "core/input_action.h"
#include "overworld/facing.h"
#include "overworld/player.h"
#include "overworld/sounds.h"
#include "runtime/api.h"

namespace qm {

namespace {

constexpr double kStep = 10;
constexpr int kConfirm = 0;

// An exact match, with no tolerance. The head moves 10 px at a time, so mirrors, blocks and
// receivers must stand on that grid from the source, or the beam runs past them.
bool at(double hx, double hy, const rt::GameObject& o, double dx, double dy) {
    return hx == o.x + dx && hy == o.y + dy;
}

}  // namespace

// ---------------------------------------------------------------- LightBeam

void LightBeam::onCreate() {
    sprite_index = rt::sprite_find("spr_lightstart");
    scr_depth(*this);  // the lamp and its beam behind a player south of them
    image_speed = 0;
    restart();
}

void LightBeam::restart() {
    heading = kRight;
    cur = 0;
    // All segments collapse onto the lamp's light, 9 px below its origin. `done` is left as it is.
    seg_.fill({x, y + 9, x, y + 9});
}

void LightBeam::onEndStep() {
    double& solvedEntry = global.areapop[entry()];
    if (solvedEntry == 1) {
        // Reached from the step after the receiver was hit, as the entry is set further down.
        open_puzzle_room();
    } else {
        if (reachesReceiver()) {
            reachedSound();
            solvedEntry = 1;
            done = 1;
        }
        bend();
    }
    // Growing comes after bending, so the head leaves the mirror's centre in the same step and is
    // not bent there again.
    if (done == 0) grow();
}

void LightBeam::turn(double newHeading) {
    // At the last of the 99 segments the turn is ignored and the beam goes straight on.
    if (cur >= kSegments - 1) return;
    // The head must be read before `cur` changes, because headX() and headY() look at the current
    // segment.
    const double hx = headX(), hy = headY();
    heading = newHeading;
    cur += 1;
    seg_[size_t(cur)] = {hx, hy, hx, hy};
}

void LightBeam::grow() {
    Segment& s = seg_[size_t(cur)];
    switch (int(heading)) {
        case kRight: s.x2 += kStep; break;
        case kUp: s.y2 -= kStep; break;
        case kLeft: s.x2 -= kStep; break;
        default: s.y2 += kStep; break;
    }
}

void LightBeam::onDraw() {
    rt::draw_set_color(rt::c_yellow);
    for (int i = 0; i <= int(cur); ++i) {
        const Segment& s = seg_[size_t(i)];
        rt::draw_line_width(s.x1, s.y1, s.x2, s.y2, 2);
    }
    rt::draw_set_color(rt::c_white);
    // The lamp is drawn last, over the start of its beam.
    draw_self();
}

// ---------------------------------------------------------------- the two beams

bool obj_lightstart::reachesReceiver() const {
    for (const obj_lightreceptor* r : rt::engine().all<obj_lightreceptor>())
        if (at(headX(), headY(), *r, 20, 9)) return true;
    return false;
}

void obj_lightstart::reachedSound() const {
    const int s = rt::sound_find("snd_screenshake");
    // Not started again while it still sounds.
    if (s >= 0 && !rt::audio_is_playing(s)) rt::audio_play_sound(s, 10, false);
}

// Even mirrors swap right and up, left and down; odd ones right and down,
// left and up.
void obj_lightstart::bend() {
    static constexpr double kEven[] = {kUp, kRight, kDown, kLeft};
    static constexpr double kOdd[] = {kDown, kLeft, kUp, kRight};
    for (const obj_mirror* m : rt::engine().all<obj_mirror>()) {
        if (!at(headX(), headY(), *m, 10, 9)) continue;
        // Indexed by heading: a beam going right (0) turns up at a mirror of frame 0 or 2, and
        // down at one of frame 1 or 3.
        const double* turns = m->frame() % 2 == 0 ? kEven : kOdd;
        turn(turns[int(heading)]);
        // A turn leaves the head where it is, so going on could bend it twice at one spot.
        return;
    }
}

bool obj_lightstart_2::reachesReceiver() const {
    for (const obj_lightreceptor_vert* r : rt::engine().all<obj_lightreceptor_vert>())
        if (at(headX(), headY(), *r, 10, -1)) return true;
    return false;
}

void obj_lightstart_2::reachedSound() const { play_sound("snd_screenshake"); }

void obj_lightstart_2::bend() {
    for (const obj_iceblock_3* b : rt::engine().all<obj_iceblock_3>())
        if (at(headX(), headY(), *b, 10, 9)) turn(kUp);
}

// ---------------------------------------------------------------- obj_mirror

void obj_mirror::onCreate() {
    sprite_index = rt::sprite_find("spr_mirror");
    image_speed = 0;
}

void obj_mirror::fields(rt::Fields& f) {
    f.property("direction", direction(), [this](double d) { set_direction(d); });
}

// Brings the direction into 0 to 360 first, as fmod keeps the sign: -90 becomes 270, frame 3, and
// 450 becomes 90, frame 1.
int obj_mirror::frame() const { return int(std::fmod(std::fmod(direction(), 360) + 360, 360) / 90); }

void obj_mirror::onStep() {
    scr_depth(*this);
    image_index = frame();
    // Once the first puzzle is solved its mirrors are locked, so the finished path can't be
    // broken.
    if (global.areapop[1] != 0 || !rt::instance_exists<par_player>() || !keyboard_multicheck_pressed(kConfirm))
        return;
    const par_player* p = rt::instance_first<par_player>();
    if (!facing_test(*this, *p, 3, FacingSides::All, false).pass) return;
    set_direction(direction() + 90);
    // Set again so that the turned picture shows in this same step.
    image_index = frame();
    if (obj_lightstart* beam = rt::instance_first<obj_lightstart>()) beam->restart();
}

void obj_lightreceptor::onCreate() {
    sprite_index = rt::sprite_find("spr_lightreceptor");
    scr_depth(*this);
    image_speed = 0;
}

void obj_lightreceptor_vert::onCreate() {
    sprite_index = rt::sprite_find("spr_lightreceptor_vert");
    scr_depth(*this);
    image_speed = 0;
}

}  // namespace qm
