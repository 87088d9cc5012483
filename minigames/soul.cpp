/*
 * Moves the soul one frame at a time and keeps it out of solids. onStep reads the keys and passes
 * them to move, which first settles the vertical speed from the ground test and three frame
 * counters. It then resolves the sideways step, vertical platforms and the vertical step, in that
 * order. Each later test uses the position the earlier one left, so the order matters.
 */
#include "minigames/soul.h"

#include <cmath>

#include "core/helpers.h"
#include "core/music.h"
#include "minigames/blocks.h"
#include "minigames/fortress_run.h"
#include "minigames/hazards.h"
#include "runtime/api.h"
#include "runtime/input.h"

namespace qm {

SoulKeys soul_keys() {
    return {rt::keyboard_check(rt::vk::left), rt::keyboard_check(rt::vk::right), rt::keyboard_check(rt::vk::up),
            rt::keyboard_check_pressed(rt::vk::up)};
}

void obj_soul_player::onCreate() {
    sprite_index = rt::sprite_find("spr_fc_soul");
    image_speed = 0;
    depth = -100;
}

void obj_soul_player::fields(rt::Fields& f) {
    f("xspd", xspd)("yspd", yspd)("j_spd", j_spd)("w_spd", w_spd)("grav", grav)("normal_timer", normal_timer)(
        "coyote_timer", coyote_timer)("exjump_timer", exjump_timer)("on_vert", on_vert);
}

// The run starts at the bottom of the tower, with its tune and a score of 0.
void obj_soul_player::onRoomStart() {
    music_play("mus_theme");
    rt::view_set(rt::view_xview(), rt::room_height() - rt::view_hview());
    if (auto* perm = rt::instance_first<obj_perm>()) perm->heightscore = 0;
    gears_from_tiles();
}

void obj_soul_player::onStep() {
    // A hidden soul takes no step, so respawn must show it again before it can move.
    if (!fc_running() || !visible) return;
    move(soul_keys(), rt::place_meeting<obj_win_flag>(*this, x, y));
}

bool obj_soul_player::standing() const { return solid_at(*this, x, y + 1) != nullptr; }

void obj_soul_player::move(const SoulKeys& k, bool frozen) {
    xspd = 0;
    if (k.left) xspd = -w_spd;
    else if (k.right) xspd = w_spd;
    if (frozen) xspd = 0;
    // Counted down before the landing test, so a press that sets 5 still counts on the next 4
    // frames.
    if (exjump_timer > 0) exjump_timer -= 1;
    on_vert = 0;

    if (standing()) {
        yspd = 0;
        coyote_timer = -1;
        // A press held from just before landing jumps at once; else a fresh press.
        if (!frozen && ((k.up && exjump_timer > 0) || k.upPressed)) jump();
    } else {
        // -1 means last seen on the ground, above 0 the grace is running, 0 it is spent until the
        // next landing. The first airborne frame only arms it; a press in the three frames after
        // that jumps.
        if (coyote_timer == -1 && !frozen) {
            coyote_timer = kGraceFrames;
        } else if (coyote_timer > 0 && !frozen) {
            if (k.upPressed) {
                jump();
                coyote_timer = 0;
            } else {
                coyote_timer -= 1;
            }
        }
        if (k.up && normal_timer > 0) {
            yspd = -j_spd;
            normal_timer -= 1;
        } else {
            // Letting go of Up drops the rest of the rise, so pressing it again cannot resume it.
            normal_timer = 0;
            fall();
        }
        if (k.upPressed && exjump_timer == 0) exjump_timer = kBufferFrames;
    }
    blockSideways();
    x += xspd;
    rideVertical();
    blockVertically();
    y += yspd;
}

void obj_soul_player::jump() {
    // With Up held, a jump from the ground rises 3.5 px in its own frame and 3.5 in each of 15
    // more, 56 px in free air, before gravity acts.
    normal_timer = kRiseFrames;
    yspd = -j_spd;
}

// Past the walk speed the fall still grows, by ever less.
void obj_soul_player::fall() {
    // At a fall of 7 the factor is 3.5 / 7, so 0.25 is added instead of 0.5. Slower or rising
    // speeds take 1, which also keeps 0 out of the division.
    double m = yspd < j_spd ? 1 : j_spd / yspd;
    yspd += grav * m;
}

void obj_soul_player::blockSideways() {
    if (xspd == 0 || !solid_at(*this, x + xspd, y, true)) return;
    double s = xspd > 0 ? 1 : -1;
    // Closes the gap in 1 px steps: at speed 3.5 with a wall 2 px off, x moves 2 and the speed
    // becomes 0. The bound of 64 ends the loop even if no step meets the solid.
    for (int i = 0; i < 64 && !solid_at(*this, x + s, y, true); ++i) x += s;
    xspd = 0;
}

// Landing on a vertical platform puts the soul on its top, wherever it came from.
void obj_soul_player::rideVertical() {
    auto* p = rt::instance_place<obj_vertical_platform>(*this, x, y + yspd);
    // A rising soul passes a platform it would only reach this frame; one it already overlaps
    // still lifts it.
    if (!p || (yspd < 0 && !rt::instances_overlap(*this, *p))) return;
    on_vert = 1;
    y += p->bbox_top() - bboxAt(x, y).bottom;
    if (yspd > 0) yspd = 0;
}

void obj_soul_player::blockVertically() {
    if (yspd == 0 || !solid_at(*this, x, y + yspd)) return;
    double s = yspd > 0 ? 1 : -1;
    for (int i = 0; i < 64 && !solid_at(*this, x, y + s); ++i) y += s;
    yspd = 0;
}

void obj_soul_player::respawn() {
    x = xstart;
    y = ystart;
    visible = true;
}

}  // namespace qm
