// The set-up steps the attack scripts share: the box's targets, the soul's
// start and shield, the turn's length, and the places inside the box that
// bullets start from (always from the targets, where the box will stand).
#pragma once

namespace qm {

class obj_border;
class obj_heartmove;

// Sets the box targets; null when there is no box.
obj_border* set_box(double x1n, double y1n = 390, double htn = 140);
// Moves the soul by (dx, dy) and turns its shield; nothing without a soul.
void shift_soul(double dx, double dy, double nextdir);
// The controller's turn timer, in seconds.
void turn_seconds(double seconds);
void turn_frames(int frames);

// The box targets: left edge, right edge, top, bottom, middle.
struct BoxTargets {
    double left = 30, right = 610, top = 250, bottom = 390;
    double middle() const { return (top + bottom) / 2; }
    double width() const { return right - left; }
};
BoxTargets box_targets();

// A hit on the soul by a bullet's own rule: HeartHit with a whole number of
// HP from lo to hi, drawn at the hit.
void hit_soul(obj_heartmove& soul, int lo, int hi);

}  // namespace qm
