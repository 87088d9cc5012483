/*
 * Gives game objects their motion, path start, sprite measures, bounding box and field access.
 * Velocity is kept twice, as hspeed/vspeed and as speed/direction, and each setter changes one
 * form and then derives the other, so code here must not assign one without its sync. Directions
 * are degrees counter-clockwise while y grows downward, which is why the vertical terms carry a
 * minus sign. Sprite data is looked up in the engine's store on each call, with a fallback for an
 * invalid index.
 */
#include "runtime/object.h"

#include <algorithm>
#include <cmath>

#include "runtime/api.h"
#include "runtime/engine.h"

namespace rt {

namespace {

// Cosine and sine in degrees, exact at whole multiples of 90.
double dcos(double deg) {
    double m = std::fmod(deg, 360.0);
    // fmod keeps the sign of its argument, so -90 becomes 270 here and reaches the exact cases
    // below.
    if (m < 0) m += 360;
    if (m == 0) return 1;
    // M_PI is rounded, so std::cos would give about 6e-17 here and straight vertical motion would
    // creep sideways.
    if (m == 90 || m == 270) return 0;
    if (m == 180) return -1;
    return std::cos(m * M_PI / 180.0);
}
double dsin(double deg) {
    double m = std::fmod(deg, 360.0);
    if (m < 0) m += 360;
    if (m == 0 || m == 180) return 0;
    if (m == 90) return 1;
    if (m == 270) return -1;
    return std::sin(m * M_PI / 180.0);
}

}  // namespace

GameObject::GameObject() = default;

void GameObject::onDraw() { draw_self(); }

bool GameObject::setField(std::string_view key, std::string_view value) {
    Fields f = Fields::setting(key, value);
    // The same fields() serves writing here and reading in fieldsJson(); the mode of `f` decides
    // which happens.
    fields(f);
    return f.taken();
}

nlohmann::json GameObject::fieldsJson() const {
    Fields f = Fields::reading();
    const_cast<GameObject*>(this)->fields(f);  // reading leaves every field as it is
    nlohmann::json out = f.json();
    nlohmann::json set = nlohmann::json::object();
    // Only running alarms are listed, keyed by index: alarm[2] = 30 alone gives {"2": 30}. With
    // none running, "alarm" is left out.
    for (int i = 0; i < kAlarms; ++i)
        if (alarm[size_t(i)] > 0) set[std::to_string(i)] = alarm[size_t(i)];
    if (!set.empty()) out["alarm"] = set;
    return out;
}

void GameObject::destroy() { engine().destroyInstance(this); }

void GameObject::syncFromComponents() {
    speed_ = std::hypot(hspeed_, vspeed_);
    // At a standstill the direction keeps its last value, as zero components have no angle.
    // Otherwise hspeed 0 and vspeed -3 give 90, straight up.
    if (hspeed_ != 0 || vspeed_ != 0) {
        double d = std::atan2(-vspeed_, hspeed_) * 180.0 / M_PI;
        if (d < 0) d += 360;
        direction_ = d;
    }
}

void GameObject::syncFromPolar() {
    // A negative speed is kept and moves the object backwards: speed -2 at direction 0 gives
    // hspeed -2. A later set_vspeed(0) restates that as speed 2, direction 180.
    hspeed_ = speed_ * dcos(direction_);
    vspeed_ = -speed_ * dsin(direction_);
}

void GameObject::set_hspeed(double h) { hspeed_ = h; syncFromComponents(); }
void GameObject::set_vspeed(double v) { vspeed_ = v; syncFromComponents(); }
void GameObject::set_speed(double s) { speed_ = s; syncFromPolar(); }
void GameObject::set_direction(double d) {
    d = std::fmod(d, 360.0);
    if (d < 0) d += 360;
    direction_ = d;
    syncFromPolar();
}
void GameObject::motion_set(double dir, double spd) {
    // The speed must be stored first, because set_direction() computes the components from it.
    speed_ = spd;
    set_direction(dir);
}
void GameObject::move_towards_point(double tx, double ty, double spd) {
    motion_set(point_direction(x, y, tx, ty), spd);
}

void GameObject::path_start(int path, double spd, PathEnd end, bool absolute) {
    path_index = path;
    path_speed = spd;
    path_position = 0;
    path_endaction = end;
    path_xoff = path_yoff = 0;
    const auto& paths = engine().paths;
    // An unknown or empty path ends at once, with the object left where it is; this also guards
    // front() below.
    if (path < 0 || size_t(path) >= paths.size() || paths[size_t(path)].points.empty()) {
        path_index = -1;
        return;
    }
    const PathPoint p0 = paths[size_t(path)].points.front();
    if (absolute) {
        x = p0.x;
        y = p0.y;
    } else {
        // A relative path is shifted to begin at the object: standing at (100, 50) with a first
        // point of (20, 10), the offsets are 80 and 40.
        path_xoff = x - p0.x;
        path_yoff = y - p0.y;
    }
}

void GameObject::path_end() { path_index = -1; }

int GameObject::image_number() const {
    const auto& s = engine().sprites;
    return s.valid(sprite_index) ? s.get(sprite_index).frames : 0;
}
double GameObject::sprite_width() const {
    const auto& s = engine().sprites;
    // abs() keeps the width positive for a mirrored sprite. Rotation is not counted; bbox() does
    // that.
    return s.valid(sprite_index) ? s.get(sprite_index).w * std::abs(image_xscale) : 0;
}
double GameObject::sprite_height() const {
    const auto& s = engine().sprites;
    return s.valid(sprite_index) ? s.get(sprite_index).h * std::abs(image_yscale) : 0;
}
int GameObject::sprite_xoffset() const {
    const auto& s = engine().sprites;
    return s.valid(sprite_index) ? s.get(sprite_index).xorig : 0;
}
int GameObject::sprite_yoffset() const {
    const auto& s = engine().sprites;
    return s.valid(sprite_index) ? s.get(sprite_index).yorig : 0;
}

Box GameObject::bbox() const { return bboxAt(x, y); }

Box GameObject::bboxAt(double px, double py) const {
    const auto& store = engine().sprites;
    int m = mask_index >= 0 ? mask_index : sprite_index;
    // Without a valid mask the box shrinks to the single point asked about.
    if (!store.valid(m)) return {px, py, px, py};
    const Sprite& s = store.get(m);
    // Corners of the mask box relative to the origin, scaled and rotated.
    double l = (s.bbox_left - s.xorig) * image_xscale, r = (s.bbox_right - s.xorig) * image_xscale;
    double t = (s.bbox_top - s.yorig) * image_yscale, b = (s.bbox_bottom - s.yorig) * image_yscale;
    if (image_angle == 0) {
        // A negative scale swaps the sides, hence min and max: l = -16, r = 15 mirrored become 16
        // and -15, giving px - 15 to px + 16.
        return {px + std::min(l, r), py + std::min(t, b), px + std::max(l, r), py + std::max(t, b)};
    }
    double c = dcos(image_angle), sn = dsin(image_angle);
    double xs[4] = {l, r, r, l}, ys[4] = {t, t, b, b};
    // Starts inside out so that the first corner sets all four sides.
    Box out{1e300, 1e300, -1e300, -1e300};
    for (int i = 0; i < 4; ++i) {
        // At 90 degrees the corner (10, 0) goes to (0, -10), above the origin. The result is the
        // upright box around the turned corners, so it grows at slanted angles.
        double rx = xs[i] * c + ys[i] * sn;
        double ry = -xs[i] * sn + ys[i] * c;
        out.left = std::min(out.left, px + rx);
        out.right = std::max(out.right, px + rx);
        out.top = std::min(out.top, py + ry);
        out.bottom = std::max(out.bottom, py + ry);
    }
    return out;
}

void GameObject::draw_self() const {
    if (sprite_index < 0) return;
    draw_sprite_ext(sprite_index, image_index, x, y, image_xscale, image_yscale, image_angle, image_blend,
                    image_alpha);
}

}  // namespace rt
