/*
 * Runs the soul frame by frame: onBeginStep turns it toward nextdir, picks its sprite and hands
 * global.soulmode to stepMode, which moves it or turns its shield by the keys. Hits arrive through
 * onCollision and HeartHit, which share the damaged flag with alarm 0: while it is set, no further
 * hit counts. ShieldBlock lets a shot test nextdir instead. spd_actual carries over between
 * frames, because speedKeys sets it after the move.
 */
#include "battle/soul.h"

#include <array>
#include <cmath>

#include "battle/border.h"
#include "battle/bullets.h"
#include "battle/controller.h"
#include "battle/depths.h"
#include "battle/named.h"
#include "battle/shaker.h"
#include "core/globals.h"
#include "runtime/api.h"

namespace qm {

namespace {

using rt::keyboard_check;
using rt::keyboard_check_pressed;
namespace vk = rt::vk;

// Modes such as 1.1 have no exact binary form, so they are matched within a tolerance.
bool is_mode(double mode, double value) { return std::fabs(mode - value) < 1e-9; }

double lerp(double a, double b, double t) { return a + (b - a) * t; }

}  // namespace

obj_heartmove* the_soul() { return rt::instance_first<obj_heartmove>(); }

// At a room speed of 30, a cooldown of 2 seconds gives 60 frames.
int obj_heartmove::cooldownFrames() const { return int(std::lround(rt::room_speed() * cooldown)); }

void HeartHit(obj_heartmove& soul, double damage) {
    // Of several bullets touching in one frame only the first costs hp, since it sets damaged
    // before the next is handled.
    if (soul.damaged != 0) return;
    play_sfx("snd_hurt1");
    rt::instance_create<obj_shaker>(0, 0);
    global.hp -= damage;
    soul.alarm[0] = soul.cooldownFrames();
    soul.damaged = 1;
}

bool ShieldBlock(const obj_heartmove& soul, double dir, bool upsideDown) {
    // A shot flying at 270 needs nextdir 90: 270 + 180 = 450, and 450 mod 360 = 90. fmod keeps the
    // sign, so dir should be 0 or more. The test uses nextdir, not the eased direction, so a
    // turned shield blocks at once.
    double facing = upsideDown ? std::fmod(dir, 360.0) : std::fmod(dir + 180, 360.0);
    return std::fabs(soul.nextdir - facing) < 1e-9;
}

void shield_blocked(obj_heartmove& soul) {
    // 1 marks a fresh block; onBeginStep makes it 2 and starts alarm 1, which clears it after 3
    // frames. Another block meanwhile sets 1 again and so restarts the alarm.
    soul.get_missile = 1;
    play_sfx("snd_bell");
}

void obj_heartmove::onCreate() {
    depth = depth::soul;
    sprite_index = spr("spr_soul_kindness_center");
    image_speed = 0;
    x_new = x;
    y_new = y;
    set_direction(90);
}

void obj_heartmove::onBeginStep() {
    // Together with the 0.2 step below, this leaves 0.5 * 0.8 = 0.4 of the gap each frame: from 90
    // toward 180 the soul reaches 135, then 144.
    set_direction(lerp(direction(), nextdir, 0.5));
    // Rounding down gives modes 1 to 1.6 one look; mode 0 falls to the same sprite.
    double whole = std::floor(global.soulmode);
    const char* look = whole == 2 ? "spr_soul_perseverance_center"
                       : whole == 3 ? "spr_soul_bravery_center"
                                    : "spr_soul_kindness_center";
    sprite_index = spr(look);
    set_direction(lerp(direction(), nextdir, 0.2));
    if (damaged == 0) {
        image_index = 0;
        image_speed = 0;
    } else {
        image_speed = 0.2;
    }
    if (get_missile == 1) {
        get_missile = 2;
        alarm[1] = 3;
    }
    if (moving == 1) stepMode(global.soulmode);
}

void obj_heartmove::onAlarm(int n) {
    if (n == 0) damaged = 0;
    if (n == 1) get_missile = 0;
}

void obj_heartmove::onUserEvent(int n) {
    if (n != 0) return;
    damaged = 1;
    // Restarts the full cooldown even if one is already running.
    alarm[0] = cooldownFrames();
}

void obj_heartmove::stepMode(double mode) {
    // The mode methods below use the_border() without a test of their own, so this check has to
    // come first.
    if (!the_border()) return;
    if (is_mode(mode, 1)) {
        modeShieldPress();
    } else if (is_mode(mode, 1.1)) {
        modeVertical();
        speedKeys();
    } else if (is_mode(mode, 1.2)) {
        modeHorizontal(32);
        speedKeys();
    } else if (is_mode(mode, 1.3)) {
        modePlatforms();
    } else if (is_mode(mode, 1.4)) {
        modeVertical();
        if (keyboard_check(vk::left)) nextdir = 180;
        if (keyboard_check(vk::right)) nextdir = 0;
        speedKeys();
    } else if (is_mode(mode, 1.5)) {
        if (keyboard_check(vk::left)) nextdir = 180;
        if (keyboard_check(vk::right)) nextdir = 0;
    } else if (is_mode(mode, 1.6)) {
        if (keyboard_check(vk::up)) nextdir = 90;
        if (keyboard_check(vk::down)) nextdir = 270;
    } else if (is_mode(mode, 2)) {
        modeLines();
    } else if (is_mode(mode, 3)) {
        modeHeat();
    }
}

void obj_heartmove::modeShieldPress() {
    if (keyboard_check_pressed(vk::up)) nextdir = 90;
    if (keyboard_check_pressed(vk::down)) nextdir = 270;
    if (keyboard_check_pressed(vk::left)) nextdir = 180;
    if (keyboard_check_pressed(vk::right)) nextdir = 0;
}

// y1 is the box's bottom and ht its height. With y1 = 385 and ht = 140, ny must lie strictly
// between 277 and 353.
bool obj_heartmove::fitsVertical(double ny) const {
    const obj_border& b = *the_border();
    return ny > b.y1 - b.ht + 32 && ny < b.y1 - 32;
}

// wd is used as the x of the right edge, not as a width.
bool obj_heartmove::fitsHorizontal(double nx, double margin) const {
    const obj_border& b = *the_border();
    return nx > b.x1 + margin && nx < b.wd - margin;
}

void obj_heartmove::modeVertical() {
    // A step that would not fit is dropped whole, not shortened, so the soul can stop a little
    // short of the edge.
    if (keyboard_check(vk::up) && fitsVertical(y - spd_actual)) y -= spd_actual;
    if (keyboard_check(vk::down) && fitsVertical(y + spd_actual)) y += spd_actual;
}

void obj_heartmove::modeHorizontal(double margin) {
    if (keyboard_check(vk::left) && fitsHorizontal(x - spd_actual, margin)) x -= spd_actual;
    if (keyboard_check(vk::right) && fitsHorizontal(x + spd_actual, margin)) x += spd_actual;
}

void obj_heartmove::modePlatforms() {
    // Platforms stop sideways steps only while the soul is falling; at rest or rising it can pass.
    auto blocked = [&](double nx) { return y_grav > 0 && rt::place_meeting<par_platform>(*this, nx, y); };
    if (keyboard_check(vk::left) && !blocked(x - spd_actual)) x -= spd_actual;
    if (keyboard_check(vk::right) && !blocked(x + spd_actual)) x += spd_actual;
    if (!rt::place_meeting<par_platform>(*this, x, y + 1)) y_grav += grav;
    if (rt::place_meeting<par_platform>(*this, x, y + y_grav)) {
        // Settle onto the platform one pixel at a time, never further than
        // this frame's fall.
        for (int i = 0, n = int(std::ceil(y_grav)); i < n && !rt::place_meeting<par_platform>(*this, x, y + 1); ++i)
            y += 1;
        // Clearing the fall speed here keeps the addition below from pushing the soul into the
        // platform it has just settled on.
        y_grav = 0;
    }
    y += y_grav;
    const obj_border& b = *the_border();
    double xo = sprite_xoffset(), yo = sprite_yoffset();
    // The right limit mirrors the left one on a 640 wide screen, so the box must be centred: with
    // x1n = 200, x stays within 205 + xo and 435 - xo.
    x = std::clamp(x, b.x1n + 5 + xo, 640 - b.x1n - 5 - xo);
    y = std::clamp(y, b.y1n - b.htn + 5 + yo, b.y1n - 5 - yo);
    speedKeys();
}

void obj_heartmove::modeLines() {
    if (y != y_new) y = std::fabs(y_new - y) <= 12 ? y_new : y + (y_new > y ? 12 : -12);
    // Taken after the glide step, so a press counts in the very frame the soul arrives. The 42
    // pixels between lines take four frames (12, 12, 12, 6), and presses during them are ignored.
    bool rest = y == y_new;
    if (keyboard_check_pressed(vk::up)) {
        if (rest && line > 0) {
            y_new -= 42;
            line -= 1;
        }
    } else if (keyboard_check_pressed(vk::down)) {
        if (rest && line < 2) {
            y_new += 42;
            line += 1;
        }
    }
    modeHorizontal(24);
    speedKeys();
}

void obj_heartmove::modeHeat() {
    const obj_border& b = *the_border();
    auto fitsX = [&](double nx) { return nx > b.x1 + 10 && nx < b.wd - 10; };
    auto fitsY = [&](double ny) { return ny > b.y1 - b.ht + 10 && ny < b.y1 - 10; };
    double s = spd_actual;
    bool up = keyboard_check(vk::up), down = keyboard_check(vk::down);
    bool left = keyboard_check(vk::left), right = keyboard_check(vk::right);
    if (up && fitsY(y - s)) y -= s;
    else if (down && fitsY(y + s)) y += s;
    if (left && fitsX(x - s)) x -= s;
    else if (right && fitsX(x + s)) x += s;
    // Measured after the step: it asks whether another step would still fit. Holding a key against
    // the wall therefore counts as standing still and heats the meter.
    moved = (up && fitsY(y - s)) || (down && fitsY(y + s)) || (left && fitsX(x - s)) || (right && fitsX(x + s));

    obj_battlecontroller* c = the_controller();
    if (c) {
        if (moved == 0) {
            if (c->orangemeter < c->orangemeter_max) {
                c->orangemeter += 3;
            } else {
                c->orangemeter = c->orangemeter_max;
                if (!exists_named("obj_zavovohelp_orangesoul")) {
                    // With the meter full, every third still frame costs 1 hp (meterstep 0, 3, 6).
                    // This bypasses HeartHit, so invincibility does not prevent it and no shake
                    // starts.
                    if (std::fmod(meterstep, 3) == 0) {
                        play_sfx("snd_hurt1");
                        global.hp -= 1;
                    }
                    meterstep += 1;
                }
            }
        } else {
            c->orangemeter = c->orangemeter > 0 ? c->orangemeter - 3 : 0;
        }
    }
    speedKeys();
}

// With the default spd of 5, slow gives 4 and fast 5.5. Holding both kinds of key keeps the
// previous speed. Until the first call the soul moves at its initial 3.
void obj_heartmove::speedKeys() {
    bool slow = keyboard_check(vk::shift) || keyboard_check(vk::key('x'));
    bool fast = keyboard_check(vk::enter) || keyboard_check(vk::key('z'));
    if (slow && !fast) spd_actual = spd - spd_decrease;
    else if (fast && !slow) spd_actual = spd + spd_increase;
    else if (!slow && !fast) spd_actual = spd;
}

std::span<const rt::TypeInfo* const> obj_heartmove::collisionTypes() const {
    // Static because the returned span only points at the array and must not outlive it.
    static const std::array<const rt::TypeInfo*, 4> types{
        &par_attack::staticType(), &par_attack_nondestroy::staticType(), &par_hazardline::staticType(),
        &par_hazardline_vert::staticType()};
    return types;
}

void obj_heartmove::onCollision(rt::GameObject& other) {
    if (damaged != 0 || other.destroyed()) return;
    if (auto* bullet = dynamic_cast<par_attack*>(&other)) {
        // These early returns leave damaged at 0, so another bullet can still hit in the same
        // frame.
        if (bullet->harmless()) return;
        if (bullet->opacityTested() && bullet->image_alpha != 1) return;
        // The three ghosts' bullets cost more; the kinds with their own rule
        // (the spikes, which ignore the opacity) cost 2 to 4 everywhere.
        bool hard = global.battlename == "斯密祈" && bullet->opacityTested();
        HeartHit(*this, hard ? double(rt::irandom_range(7, 15)) : double(rt::irandom_range(2, 4)));
        if (bullet->removedOnHit()) bullet->destroy();
        return;
    }
    // Whatever is not a par_attack costs 2 to 4 and stays in place after the hit.
    HeartHit(*this, double(rt::irandom_range(2, 4)));
}

}  // namespace qm
