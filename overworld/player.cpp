/*
 * Drives the player through each frame in two stages. The begin step first gets the player out of
 * any wall and records the position for battles; the step then works out whether the player is
 * free, sets speed and sprite, and walks, slides or stands before handling corner pieces and the
 * menu key. The facing, kept as the object's direction, links the parts: movement and finished
 * animations set it, and the sprite choice reads it on the next step. While `onice` is not 0 the
 * walking code is skipped and the object's own speed carries the slide.
 */
#include "overworld/player.h"

#include <cmath>

#include "battle/legacy_encounter.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "core/input_action.h"
#include "core/room_table.h"
#include "core/writer_link.h"
#include "dialogue/links.h"
#include "overworld/menu.h"
#include "overworld/solids.h"
#include "overworld/sounds.h"
#include "runtime/api.h"
#include "shell/fades.h"

namespace qm {

namespace {

constexpr int kUp = 3, kDown = 4, kLeft = 5, kRight = 6, kMenu = 2;

// A negative id or one the sprite table doesn't know gives the named fallback, so a sprite global
// that was never set still shows a player.
int spriteOr(double chosen, const char* fallback) {
    int s = int(chosen);
    return chosen >= 0 && rt::engine().sprites.valid(s) ? s : rt::sprite_find(fallback);
}

bool noFaderOrText() {
    return !rt::instance_exists<obj_fadein>() && !rt::instance_exists<obj_fadeout>() && !writer_exists();
}

}  // namespace

bool player_free() {
    return global.move == 1 && global.inachest == 0 && noFaderOrText() && !rt::instance_exists<obj_CMenu>();
}

void obj_player::onCreate() {
    // One feet box for every sprite, so that walls, talks and doors meet the
    // player the same way whatever it shows.
    mask_index = rt::sprite_find("spr_player_mask");
    // Has to come before the next line: `f` starts at -1 and gets a usable sprite only here.
    copySprites();
    sprite_index = int(f);
    set_direction(270);
    prevdir = direction();
    image_speed = 0;
    image_index = 0;
    onice = 0;
}

void obj_player::fields(rt::Fields& fs) {
    fs("visible", visible).property("direction", direction(), [this](double d) { set_direction(d); });
    fs("f", f)("b", b)("r", r)("l", l)("rf", rf)("rb", rb)("rr", rr)("rl", rl);
    fs("prevdir", prevdir)("onice", onice)("main_check", main_check)("anim_spd", anim_spd);
}

bool obj_player::wallAt(double dx, double dy) const { return rt::place_meeting<par_solid>(*this, x + dx, y + dy); }

void obj_player::copySprites() {
    f = spriteOr(global.f, "spr_player_front");
    b = spriteOr(global.b, "spr_player_back");
    r = spriteOr(global.r, "spr_player_right");
    l = spriteOr(global.l, "spr_player_left");
    rf = spriteOr(global.rf, "spr_player_front");
    rb = spriteOr(global.rb, "spr_player_back");
    rr = spriteOr(global.rr, "spr_player_right");
    rl = spriteOr(global.rl, "spr_player_left");
}

void obj_player::onBeginStep() {
    // Runs before the position is recorded, so a player put back on free ground is stored there
    // and not inside the wall. The room start reads these two values when the arrival position is
    // "Battle".
    keepOutOfWalls();
    global.battlex = x;
    global.battley = y;
}

// A slide on ice, a corner piece or a belt can carry the player into a
// wall, where every direction would be blocked: it goes back to where it
// last stood free.
void obj_player::keepOutOfWalls() {
    if (!wallAt(0, 0)) {
        freeX_ = x;
        freeY_ = y;
        // The remembered spot is tested again before use, since a solid may cover it by now. If it
        // does, or if no free spot is known yet, the player stays where it is.
        hasFree_ = true;
    } else if (hasFree_ && !rt::place_meeting<par_solid>(*this, freeX_, freeY_)) {
        x = freeX_;
        y = freeY_;
        // A slide that ran into the wall ends here, so that the keys work again.
        const double facing = direction();
        // The facing is saved before the speeds are cleared and set again after, so that stopping
        // the slide can't turn the player.
        set_hspeed(0);
        set_vspeed(0);
        set_direction(facing);
        onice = 0;
    }
}

void obj_player::onStep() {
    copySprites();
    scr_depth(*this);
    main_check = player_free() ? 1 : 0;

    // Shift counts even when the player isn't free, while X needs `main_check`, which is why that
    // is worked out first. The two mine rooms allow walking only.
    bool running = (rt::keyboard_check(rt::vk::shift) || (rt::keyboard_check(rt::vk::key('X')) && main_check == 1)) &&
                   rt::room() != room_mines9 && rt::room() != room_mines10;
    // `slow` is taken off either pace: running with a slow of 1 gives 4 - 1 = 3, the plain walking
    // speed. The animation follows the speed, 0.2 at speed 3 and about 0.27 at 4.
    global.sp = (running ? 4 : 3) - global.slow;
    // Uses the facing left by the previous frame, as move() comes later; a turn made now changes
    // the sprite on the next step.
    chooseSprite(running);
    anim_spd = 0.2 * global.sp / 3;

    if (onice == 0) {
        if (main_check == 1) {
            // A player who isn't free is held on the first frame of the sprite, except in a
            // cutscene, where the animation is left to whatever the scene has set.
            move();
        } else if (global.cutscene == 0) {
            image_speed = 0;
            image_index = 0;
        }
    } else if (global.cutscene == 0) {
        // The slide goes on until the player no longer touches ice. Then both speeds are cleared
        // and the facing is put back, so walking resumes next step in the direction of the slide.
        image_speed = 0;
        prevdir = direction();
        if (!rt::place_meeting<obj_ice>(*this, x, y)) {
            set_hspeed(0);
            set_vspeed(0);
            set_direction(prevdir);
            onice = 0;
        }
    }
    corners();
    menuKey();
}

// Only the four straight facings match. At a diagonal such as 45 the sprite stays as it was, so a
// player walking right who adds up keeps the right-facing sprite. Scenes can use the same gap to
// show a special sprite without having it replaced here.
void obj_player::chooseSprite(bool running) {
    double d = direction();
    if (d == 0) sprite_index = int(running ? rr : r);
    else if (d == 90) sprite_index = int(running ? rb : b);
    else if (d == 180) sprite_index = int(running ? rl : l);
    else if (d == 270) sprite_index = int(running ? rf : f);
}

void obj_player::move() {
    // Walls are tested at the full speed but steps are whole pixels: at 2.5 the test looks 2.5 px
    // ahead and the player moves 2.
    const double s = global.sp, d = std::floor(global.sp);
    const bool up = keyboard_multicheck(kUp), down = keyboard_multicheck(kDown);
    const bool left = keyboard_multicheck(kLeft), right = keyboard_multicheck(kRight);
    auto step = [&](double dx, double dy, double facing) {
        x += dx;
        y += dy;
        set_direction(facing);
        image_speed = anim_spd;
    };

    // Blocked one way and both keys held, the player walks back the other
    // way; that frame also counts twice for the older random encounter.
    auto stepBack = [&](double dx, double dy, double facing) {
        step(dx, dy, facing);
        rt::with<enc_random>([](enc_random& e) { e.counter += 1; });
    };

    // The vertical step comes first, so the horizontal wall tests below already use the new y.
    // With two keys held both steps give the same diagonal facing, 135 for up and left, so it
    // doesn't matter which of them is blocked.
    if (up) {
        if (!wallAt(0, -s)) step(0, -d, left ? 135 : right ? 45 : 90);
        else if (down && !wallAt(0, s)) stepBack(0, d, 270);
    } else if (down) {
        if (!wallAt(0, s)) step(0, d, left ? 225 : right ? 315 : 270);
    }
    if (left) {
        if (!wallAt(-s, 0)) step(-d, 0, up ? 135 : down ? 225 : 180);
        else if (right && !wallAt(s, 0)) stepBack(d, 0, 0);
    } else if (right) {
        if (!wallAt(s, 0)) step(d, 0, up ? 45 : down ? 315 : 0);
    }

    // A single key pressed into a wall makes no step, so its facing is set here. With more keys
    // held this is skipped, and the facing from the step that did succeed stays.
    const int held = int(up) + int(down) + int(left) + int(right);
    if (wallAt(0, -s)) {
        if (up && held == 1) set_direction(90);
    } else if (wallAt(0, s)) {
        if (down && held == 1) set_direction(270);
    }
    if (wallAt(-s, 0)) {
        if (left && held == 1) set_direction(180);
    } else if (wallAt(s, 0)) {
        if (right && held == 1) set_direction(0);
    }
    if (held == 0) {
        image_speed = 0;
        image_index = 0;
    }
}

// A corner piece 3 px ahead pushes the player 3 px sideways, so that holding one key slides along
// the diagonal: up against obj_sul at x 100 gives x 103. The push itself isn't tested against
// walls; keepOutOfWalls() deals with a bad landing at the next begin step.
void obj_player::corners() {
    const bool up = keyboard_multicheck(kUp), down = keyboard_multicheck(kDown);
    const bool left = keyboard_multicheck(kLeft), right = keyboard_multicheck(kRight);
    if (up) {
        if (rt::place_meeting<obj_sul>(*this, x, y - 3)) x += 3;
        else if (rt::place_meeting<obj_sur>(*this, x, y - 3)) x -= 3;
    } else if (down) {
        if (rt::place_meeting<obj_sdl>(*this, x, y + 3)) x += 3;
        else if (rt::place_meeting<obj_sdr>(*this, x, y + 3)) x -= 3;
    }
    if (left) {
        if (rt::place_meeting<obj_sul>(*this, x - 3, y)) y += 3;
        else if (rt::place_meeting<obj_sdl>(*this, x - 3, y)) y -= 3;
    } else if (right) {
        if (rt::place_meeting<obj_sur>(*this, x + 3, y)) y += 3;
        else if (rt::place_meeting<obj_sdr>(*this, x + 3, y)) y -= 3;
    }
}

void obj_player::menuKey() {
    // Repeats the tests of player_free() except the one for an open menu, because the same key
    // must also close it. It closes only from the first tab; on the item and status pages the key
    // does nothing.
    if (global.move != 1 || global.inachest != 0 || !noFaderOrText() || !keyboard_multicheck_pressed(kMenu)) return;
    if (obj_CMenu* menu = rt::instance_first<obj_CMenu>()) {
        if (menu->tab == "MENU") menu->destroy();
    } else {
        rt::instance_create<obj_CMenu>(0, 0);
    }
}

void obj_player::onAnimationEnd() {
    // Sprites are told apart by name. The empty name for a negative index matches no case and
    // avoids looking that index up.
    const std::string name = sprite_index >= 0 ? rt::engine().sprites.get(sprite_index).name : "";
    // The straight facing set here also ends the special sprite: chooseSprite() matches it on the
    // next step and brings back the normal one.
    auto finish = [&](double facing) {
        image_speed = 0;
        image_index = 0;
        set_direction(facing);
    };
    // The props that the punches hit belong to the forest's rooms.
    if (name == "spr_player_flip" || name == "spr_player_scared") {
        finish(90);
    } else if (name == "spr_player_punch") {
        play_sound("snd_damage");
        if (rt::room() == room_forest2)
            for (rt::GameObject* o : instances_named("obj_orangejuice_shop"))
                o->sprite_index = rt::sprite_find("spr_orangejuice_snow_punched");
        if (rt::room() == room_circustent2) {
            for (rt::GameObject* o : instances_named("obj_popcpenguin_hurt")) o->visible = true;
            // Loops over its own copy of the list, so that destroying the objects can't change
            // what is being walked through.
            for (rt::GameObject* o : std::vector(instances_named("obj_popcpenguin"))) o->destroy();
        }
        finish(90);
    } else if (name == "spr_player_legpunch") {
        play_sound("snd_damage");
        if (rt::room() == room_forest1)
            for (rt::GameObject* o : instances_named("obj_snowlegs")) o->image_index += 4;
        finish(270);
    }
    // The walking sprites loop on: their ends change nothing.
}

}  // namespace qm
