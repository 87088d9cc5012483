// Collision: bounding boxes from the mask, precise masks where the sprite
// asks for them, points, rectangles, lines and circles.
#include <algorithm>
#include <cmath>

#include "runtime/api.h"

namespace rt {

namespace {

const Sprite* maskSprite(const GameObject& o) {
    const auto& store = engine().sprites;
    int m = o.mask_index >= 0 ? o.mask_index : o.sprite_index;
    return store.valid(m) ? &store.get(m) : nullptr;
}

bool isPrecise(const GameObject& o) {
    const Sprite* s = maskSprite(o);
    return s && s->mask == MaskKind::Precise && !s->masks.empty();
}

// Is the room point (px, py) inside o's mask placed at (ox, oy)?
bool maskContains(const GameObject& o, double ox, double oy, double px, double py) {
    const Sprite* s = maskSprite(o);
    if (!s) return false;
    if (!o.bboxAt(ox, oy).contains(px, py)) return false;
    if (s->mask != MaskKind::Precise || s->masks.empty()) return true;
    double dx = px - ox, dy = py - oy;
    if (o.image_angle != 0) {
        double a = o.image_angle * M_PI / 180.0, c = std::cos(a), sn = std::sin(a);
        double rx = dx * c - dy * sn, ry = dx * sn + dy * c;
        dx = rx;
        dy = ry;
    }
    double lx = dx / (o.image_xscale == 0 ? 1 : o.image_xscale) + s->xorig;
    double ly = dy / (o.image_yscale == 0 ? 1 : o.image_yscale) + s->yorig;
    int frame = s->masks.size() == 1 ? 0 : int(std::floor(o.image_index)) % int(s->masks.size());
    return s->solidAt(frame, int(std::floor(lx)), int(std::floor(ly)));
}

// Calls fn(px, py) for the centre of every room pixel inside box b; stops when fn says so.
template <class Fn>
bool anyPixel(const Box& b, Fn fn) {
    for (double py = std::floor(b.top) + 0.5; py < b.bottom; py += 1)
        for (double px = std::floor(b.left) + 0.5; px < b.right; px += 1)
            if (px >= b.left && py >= b.top && fn(px, py)) return true;
    return false;
}

Box intersect(const Box& a, const Box& b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

bool overlapAt(const GameObject& a, double ax, double ay, const GameObject& b) {
    if (!maskSprite(a) || !maskSprite(b)) return false;
    Box ba = a.bboxAt(ax, ay), bb = b.bbox();
    if (!ba.overlaps(bb)) return false;
    if (!isPrecise(a) && !isPrecise(b)) return true;
    return anyPixel(intersect(ba, bb), [&](double px, double py) {
        return maskContains(a, ax, ay, px, py) && maskContains(b, b.x, b.y, px, py);
    });
}

template <class Test>
GameObject* firstOf(const TypeInfo& t, const GameObject* notme, Test test) {
    for (GameObject* o : engine().all(t))
        if (o != notme && !o->destroyed() && test(*o)) return o;
    return nullptr;
}

}  // namespace

bool instances_overlap(const GameObject& a, const GameObject& b) { return overlapAt(a, a.x, a.y, b); }

bool instances_overlap_at(const GameObject& a, double ax, double ay, const GameObject& b) {
    return overlapAt(a, ax, ay, b);
}

GameObject* instance_place_t(const GameObject& self, double x, double y, const TypeInfo& t) {
    return firstOf(t, &self, [&](const GameObject& o) { return overlapAt(self, x, y, o); });
}

bool place_free(const GameObject& self, double x, double y) {
    return !firstOf(GameObject::staticType(), &self,
                    [&](const GameObject& o) { return o.solid && overlapAt(self, x, y, o); });
}

GameObject* instance_position_t(double x, double y, const TypeInfo& t, const GameObject* notme) {
    return firstOf(t, notme, [&](const GameObject& o) { return maskContains(o, o.x, o.y, x, y); });
}

GameObject* collision_rectangle_t(double x1, double y1, double x2, double y2, const TypeInfo& t, bool precise,
                                  const GameObject* notme) {
    Box r{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2) + 1, std::max(y1, y2) + 1};
    return firstOf(t, notme, [&](const GameObject& o) {
        if (!maskSprite(o)) return false;
        Box b = o.bbox();
        if (!b.overlaps(r)) return false;
        if (!precise || !isPrecise(o)) return true;
        return anyPixel(intersect(b, r), [&](double px, double py) { return maskContains(o, o.x, o.y, px, py); });
    });
}

GameObject* collision_line_t(double x1, double y1, double x2, double y2, const TypeInfo& t, bool precise,
                             const GameObject* notme) {
    double len = std::hypot(x2 - x1, y2 - y1);
    int steps = std::max(1, int(std::ceil(len)));
    Box lb{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2) + 1, std::max(y1, y2) + 1};
    return firstOf(t, notme, [&](const GameObject& o) {
        if (!maskSprite(o)) return false;
        Box b = o.bbox();
        if (!b.overlaps(lb)) return false;
        for (int i = 0; i <= steps; ++i) {
            double px = x1 + (x2 - x1) * i / steps, py = y1 + (y2 - y1) * i / steps;
            if (precise ? maskContains(o, o.x, o.y, px, py) : b.contains(px, py)) return true;
        }
        return false;
    });
}

GameObject* collision_circle_t(double x, double y, double r, const TypeInfo& t, bool precise,
                               const GameObject* notme) {
    return firstOf(t, notme, [&](const GameObject& o) {
        if (!maskSprite(o)) return false;
        Box b = o.bbox();
        double cx = std::clamp(x, b.left, b.right), cy = std::clamp(y, b.top, b.bottom);
        if (std::hypot(cx - x, cy - y) > r) return false;
        if (!precise || !isPrecise(o)) return true;
        Box cb = intersect(b, {x - r, y - r, x + r, y + r});
        return anyPixel(cb, [&](double px, double py) {
            return std::hypot(px - x, py - y) <= r && maskContains(o, o.x, o.y, px, py);
        });
    });
}

double distance_to_object(const GameObject& a, const GameObject& b) {
    Box ba = a.bbox(), bb = b.bbox();
    double dx = std::max({0.0, ba.left - bb.right, bb.left - ba.right});
    double dy = std::max({0.0, ba.top - bb.bottom, bb.top - ba.bottom});
    return std::hypot(dx, dy);
}

double distance_to_point(const GameObject& a, double x, double y) {
    Box b = a.bbox();
    double dx = std::max({0.0, b.left - x, x - b.right});
    double dy = std::max({0.0, b.top - y, y - b.bottom});
    return std::hypot(dx, dy);
}

}  // namespace rt
