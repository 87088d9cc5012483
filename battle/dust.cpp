/*
 * Makes the remains of a monster that has left the battle. create_spared places a still, faint
 * picture, while create_vaporizer shows the hurt sprite briefly and measures its box for
 * dustPoints. When the vaporizer's alarm fires, it hides itself and creates one obj_whtpxlgrav for
 * each point found; from then on each pixel moves, fades and removes itself alone.
 */
#include "battle/dust.h"

#include "battle/depths.h"
#include "battle/named.h"
#include "runtime/api.h"

namespace qm {

void obj_spared::onCreate() {
    depth = depth::picture;
    image_alpha = 0.2;
    image_speed = 0;
}

obj_spared* create_spared(double x, double y, int sprite) {
    auto* s = rt::instance_create<obj_spared>(x, y);
    s->sprite_index = sprite;
    return s;
}

void obj_vaporizer::onCreate() {
    depth = depth::dust;
    image_speed = 0;
}

obj_vaporizer* create_vaporizer(double x, double y, int sprite) {
    auto* v = rt::instance_create<obj_vaporizer>(x, y);
    v->sprite_index = sprite;
    v->alarm[0] = 2;
    // For an invalid sprite the four bounds stay 0 and dustPoints returns an empty list, so no
    // dust appears.
    if (rt::engine().sprites.valid(sprite)) {
        const rt::Sprite& s = rt::engine().sprites.get(sprite);
        v->hstart = x - s.xorig;
        v->hlast = v->hstart + s.w;
        v->vstart = y - s.yorig;
        v->vlast = v->vstart + s.h;
    }
    play_sfx("snd_vaporized");
    return v;
}

std::vector<std::pair<double, double>> obj_vaporizer::dustPoints() const {
    std::vector<std::pair<double, double>> points;
    if (!rt::engine().sprites.valid(sprite_index)) return points;
    const rt::Sprite& s = rt::engine().sprites.get(sprite_index);
    // A pixel of the dust covers a 2 x 2 cell; it stays where any of the
    // cell's pixels is solid in the sprite's mask (its box, for box masks).
    auto solid = [&](int px, int py) {
        // The right and bottom bounds are exclusive. In a sprite 5 pixels wide the last cell
        // starts at 4, and its second column, 5, counts as empty.
        if (px < s.bbox_left || px >= s.bbox_right || py < s.bbox_top || py >= s.bbox_bottom) return false;
        return s.mask != rt::MaskKind::Precise || s.solidAt(int(image_index), px, py);
    };
    for (double gx = hstart; gx < hlast; gx += 2)
        for (double gy = vstart; gy < vlast; gy += 2) {
            int px = int(gx - hstart), py = int(gy - vstart);
            if (solid(px, py) || solid(px + 1, py) || solid(px, py + 1) || solid(px + 1, py + 1))
                points.emplace_back(gx, gy);
        }
    return points;
}

void obj_vaporizer::onAlarm(int n) {
    if (n != 0) return;
    // Only hidden, not destroyed: the controller's turnEnd removes the vaporizers.
    visible = false;
    for (const auto& [gx, gy] : dustPoints()) rt::instance_create<obj_whtpxlgrav>(gx, gy);
}

void obj_whtpxlgrav::onCreate() {
    depth = depth::dust - 1;
    sprite_index = spr("spr_pixwht");
    image_speed = 0;
    image_xscale = image_yscale = 2;
    gravity = rt::random_range(0.2, 0.7);
    gravity_direction = 90;
    set_hspeed(rt::random_range(-2, 2));
    alarm[0] = 1;
}

void obj_whtpxlgrav::onAlarm(int n) {
    if (n != 0) return;
    // At 0.05 a step, a fully opaque pixel lasts about twenty steps.
    if (image_alpha > 0) {
        image_alpha -= 0.05;
        alarm[0] = 1;
    } else {
        destroy();
    }
}

void obj_whtpxlgrav::onOutsideRoom() { destroy(); }

}  // namespace qm
