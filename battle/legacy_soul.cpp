/*
 * Moves a soul inside the battle box under one of four modes, then settles its collisions. Each
 * step refreshes the sprite, reads the box, moves by free walking, by gliding to a line or by
 * both, and last tests the bullets at the new position. The box and the trait are read anew each
 * step, while the mode is copied from the globals only at creation.
 */
#include "battle/legacy_soul.h"

#include <algorithm>

#include "battle/border.h"
#include "battle/bullets.h"
#include "battle/controller.h"
#include "battle/depths.h"
#include "battle/named.h"
#include "core/globals.h"
#include "runtime/api.h"

namespace qm {

namespace {

struct Box {
    double left, top, right, bottom;
    double midX() const { return (left + right) / 2; }
    double midY() const { return (top + bottom) / 2; }
};

Box box() {
    const obj_border* b = the_border();
    // A stand-by box for when there is no border; its middle is at x 320, y 320.
    if (!b) return {30, 250, 610, 390};
    return {b->x1, b->y1 - b->ht, b->wd, b->y1};
}

bool held(int key) { return rt::keyboard_check(key); }
bool pressed(int key) { return rt::keyboard_check_pressed(key); }

}  // namespace

void obj_heartmove_new::onCreate() {
    depth = depth::soul;
    image_speed = 0;
    followTrait();
    mode = global.soulmode;
}

// The soul's colour is the battle's trait.
void obj_heartmove_new::followTrait() {
    const obj_battlecontroller* c = the_controller();
    const std::string trait = c ? c->trait : "RED";
    sprite_index = spr(trait == "PERSEVERANCE" ? "spr_soul_perseverance_center"
                       : trait == "MAGENTA"    ? "spr_soul_magenta_center"
                                               : "spr_soul_red_center");
}

// Opposite keys held together cancel out. Both axes are clamped even when only one is moved, which
// is why the callers glide to their line afterwards.
void obj_heartmove_new::free(bool alongX, bool alongY) {
    const Box b = box();
    if (alongX) x += kSpeed * ((held(rt::vk::right) ? 1 : 0) - (held(rt::vk::left) ? 1 : 0));
    if (alongY) y += kSpeed * ((held(rt::vk::down) ? 1 : 0) - (held(rt::vk::up) ? 1 : 0));
    const double ox = sprite_xoffset(), oy = sprite_yoffset();
    const double w = sprite_width(), h = sprite_height();
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
    // not allow; a box too narrow for the sprite pins it to the left. In the stand-by box, a
    // sprite 16 wide with its origin at 8 may range from x 42 to 598.
    x = std::clamp(x, b.left + kEdge + ox, std::max(b.left + kEdge + ox, b.right - kEdge - w + ox));
    y = std::clamp(y, b.top + kEdge + oy, std::max(b.top + kEdge + oy, b.bottom - kEdge - h + oy));
}

// Onto a line, 12 px a frame at most.
void obj_heartmove_new::glide(double& pos, double target) {
    // min and max stop it exactly on the target: a change of one line, 42 px, takes steps of 12,
    // 12, 12 and 6.
    pos = pos < target ? std::min(pos + kGlide, target) : std::max(pos - kGlide, target);
}

void obj_heartmove_new::hits() {
    for (par_attack* bullet : rt::engine().all<par_attack>()) {
        // Skips bullets already destroyed but still listed, so none is charged twice. Each
        // overlapping bullet costs HP by itself: two in one step take 4 to 8.
        if (bullet->destroyed() || !rt::instances_overlap(*this, *bullet)) continue;
        global.hp -= double(rt::irandom_range(2, 4));
        bullet->destroy();
    }
}

void obj_heartmove_new::onStep() {
    followTrait();
    const Box b = box();
    // Works on fresh presses, so holding a key moves one line only, and the line stays within 0 to
    // 2.
    auto step = [](double& line, int less, int more) {
        if (pressed(less) && line > 0) line -= 1;
        if (pressed(more) && line < 2) line += 1;
    };
    // Both 1.5 and 1.75 are exact in binary, so comparing them with == is reliable. In the
    // stand-by box the rows lie at y 278, 320 and 362.
    if (mode == 1) {
        step(row, rt::vk::up, rt::vk::down);
        free(true, false);
        glide(y, b.midY() + kApart * (row - 1));
    } else if (mode == 1.5) {
        step(column, rt::vk::left, rt::vk::right);
        free(false, true);
        glide(x, b.midX() + kApart * (column - 1));
    } else if (mode == 1.75) {
        step(row, rt::vk::up, rt::vk::down);
        step(column, rt::vk::left, rt::vk::right);
        glide(x, b.midX() + kApart * (column - 1));
        glide(y, b.midY() + kApart * (row - 1));
    } else {
        free(true, true);
    }
    hits();
}

}  // namespace qm
