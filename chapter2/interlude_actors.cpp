/*
 * Drives the actors of the interludes, which otherwise follow what a scene sets on them. Each one
 * picks its picture from its direction or keeps the one it was given, and takes its drawing depth
 * from scr_depth(). Dorrick also keeps a queue of points that his step eats through, and the slap
 * pictures freeze when they have played out.
 */
#include "chapter2/interlude_actors.h"

#include <cmath>

#include "core/globals.h"
#include "core/helpers.h"
#include "core/writer_link.h"
#include "dialogue/portraits.h"
#include "runtime/api.h"

namespace qm {

namespace {

// Sprites by facing / 90: right, up, left, down.
const char* const kDorrickStanding[] = {"spr_dorrick_right", "spr_dorrick_back", "spr_dorrick_left",
                                        "spr_dorrick_front"};
// Facing up has no talking picture of its own: it borrows the right-hand one.
const char* const kDorrickTalking[] = {"spr_dorrick_talkright", "spr_dorrick_talkright", "spr_dorrick_talkleft",
                                       "spr_dorrick_talkfront"};
const char* const kKestrinStanding[] = {"spr_kestrin_right", "spr_kestrin_back", "spr_kestrin_left",
                                        "spr_kestrin_front"};

// Nearest quarter turn as a table index: 300 gives 3 (down), 330 rounds to 4 and wraps to 0
// (right). The direction must not be negative, or the index would be too.
int quarter(double direction) { return int(std::lround(direction / 90)) % 4; }

void hold_last_frame(rt::GameObject& o) {
    o.image_speed = 0;
    o.image_index = std::max(0, rt::sprite_get_number(o.sprite_index) - 1);
}

}  // namespace

void obj_dorrick::onCreate() {
    set_direction(270);
    image_speed = 0;
    sprite_index = rt::sprite_find(kDorrickStanding[3]);
    scr_depth(*this);
}

void obj_dorrick::onStep() {
    stepWalk();
    scr_depth(*this);
    const bool talking = writer_exists();
    // A talking picture moves at the open portrait's speed. Without a box, image_speed is left
    // alone, so the walk's animation keeps running.
    const char* const* poses = talking ? kDorrickTalking : kDorrickStanding;
    sprite_index = rt::sprite_find(poses[quarter(direction())]);
    if (!talking) return;
    if (const auto* face = rt::instance_first<obj_dorrface>())
        image_speed = face->image_speed;
    else
        image_speed = global.facechoice == 1 ? 0.25 : 0;
}

void obj_dorrick::walk(std::vector<std::pair<double, double>> points, double speed) {
    points_ = std::move(points);
    speed_ = speed;
    image_speed = 0.2;
}

// One frame of walking. With speed 3 and 7 px to go, two frames leave 1 px, and the third lands
// exactly on the point; the next leg starts a frame later.
void obj_dorrick::stepWalk() {
    if (points_.empty()) return;
    const auto [tx, ty] = points_.front();
    const double dx = tx - x, dy = ty - y, d = std::hypot(dx, dy);
    if (d > speed_) {
        // y grows downwards, hence -dy. atan2 gives -180 to 180, so negative angles get 360 added
        // to suit quarter().
        const double facing = std::atan2(-dy, dx) * 180 / M_PI;
        set_direction(facing < 0 ? facing + 360 : facing);
        x += dx / d * speed_;
        y += dy / d * speed_;
        return;
    }
    x = tx;
    y = ty;
    points_.erase(points_.begin());
    if (!points_.empty()) return;
    stop();
    if (faceDownAtEnd == 1) set_direction(270);
}

void obj_dorrick::stop() {
    points_.clear();
    image_speed = 0;
    image_index = 0;
}

void OBJ_WENK::onCreate() {
    sprite_index = rt::sprite_find("spr_wenk_couch");
    image_speed = 0;
    scr_depth(*this);
}

void InterludeKestrin::onCreate() {
    set_direction(90);
    image_speed = 0;
    // Gives her a sprite and depth at once, before her first step.
    onStep();
}

void InterludeKestrin::onStep() {
    scr_depth(*this);
    // With `dirc` at another value, a picture set by the scene, such as the slap, is not
    // overwritten here.
    if (dirc == 1) sprite_index = rt::sprite_find(kKestrinStanding[quarter(direction())]);
}

void InterludeKestrin::onAnimationEnd() {
    if (sprite_index == rt::sprite_find("spr_kestrin_slapped")) hold_last_frame(*this);
}

void obj_ray::onCreate() {
    sprite_index = rt::sprite_find("spr_ray_back");
    set_direction(90);
    image_speed = 0;
    scr_depth(*this);
}

void obj_ray::onStep() { scr_depth(*this); }

void obj_ray::onAnimationEnd() {
    if (sprite_index == rt::sprite_find("spr_rayslap")) hold_last_frame(*this);
}

}  // namespace qm
