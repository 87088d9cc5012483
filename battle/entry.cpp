/*
 * Carries the game from the overworld into the battle room through a chain of short-lived objects
 * driven by alarms. The two starting functions leave the battle key and the return room in the
 * globals, where the battle controller later reads them. Each object creates the next when its
 * last alarm fires, and the final one changes the room. Positions come from the player object,
 * with a fallback where there is none.
 */
#include "battle/entry.h"

#include "battle/depths.h"
#include "battle/named.h"
#include "core/globals.h"
#include "core/room_table.h"
#include "runtime/api.h"

namespace qm {

rt::GameObject* entry_player() { return first_named("par_player"); }

// Unlike the warning form, this leaves global.battlex, global.battley and global.move as they are.
void fight(const std::string& key) {
    global.battlename = key;
    global.nextroom = rt::room();
    rt::instance_create<obj_battletransition>(0, 0);
}

void start_battle_with_warning(const std::string& key) {
    global.battlename = key;
    global.nextroom = rt::room();
    if (rt::GameObject* p = entry_player()) {
        global.battlex = p->x;
        global.battley = p->y;
    }
    global.move = 0;
    rt::instance_create<obj_battlewarning>(-20, -20);
}

namespace {

// Over the player's head: 4 px above the top of his sprite.
void place_over_player(rt::GameObject& self) {
    if (rt::GameObject* p = entry_player()) {
        self.x = p->x;
        self.y = p->y - p->sprite_yoffset() - 4;
    }
}

void start_warning(rt::GameObject& self, bool pause) {
    self.depth = depth::entry;
    self.sprite_index = spr("spr_battlewarning");
    place_over_player(self);
    self.image_speed = 0.5;
    // The pause comes before the warning's own sound, which would otherwise be paused with the
    // rest.
    if (pause) rt::audio_pause_all();
    play_sfx("snd_b");
    self.alarm[0] = 18;
}

}  // namespace

void obj_battlewarning::onCreate() { start_warning(*this, true); }

void obj_battlewarning::onAnimationEnd() {
    image_speed = 0;
    image_index = 6;
}

void obj_battlewarning::onAlarm(int n) {
    if (n != 0) return;
    rt::instance_create<obj_battletransition>(0, 0);
    destroy();
}

void obj_falsewarning::onCreate() {
    start_warning(*this, pausesSounds());
    // Taken after start_warning has placed the object, so onStep leaves it there until xfirst is
    // changed.
    xfirst = x;
    yfirst = y;
}

void obj_falsewarning::onStep() {
    if (x != xfirst) {
        x = xfirst;
        y = yfirst;
    }
}

void obj_falsewarning::onAnimationEnd() {
    image_speed = 0;
    image_index = image_number() - 1;
}

void obj_falsewarning::onAlarm(int n) {
    if (n == 0) destroy();
}

void obj_battletransition::onCreate() {
    depth = depth::entry;
    screenoff = 1;
    step = 0;
    play_sfx("snd_noise");
    alarm[0] = 2;
}

// Alarms 0 and 1 alternate between 2 black frames and 3 clear ones. Three rounds make 15 frames,
// and alarm 2 adds 2 more, so the fall starts 17 frames after creation.
void obj_battletransition::onAlarm(int n) {
    if (n == 0) {
        screenoff = 0;
        alarm[1] = 3;
    } else if (n == 1) {
        if (step < 2) {
            screenoff = 1;
            play_sfx("snd_noise");
            alarm[0] = 2;
            step += 1;
        } else {
            alarm[2] = 2;
        }
    } else if (n == 2) {
        // State 2 stays black without drawing the heart, since obj_battlefall now shows its own.
        // The transition is not destroyed here, so the room stays covered during the fall.
        screenoff = 2;
        play_sfx("snd_battlefall");
        rt::GameObject* p = entry_player();
        rt::instance_create<obj_battlefall>(p ? p->x - 6 : x, p ? p->y - 8 : y);
    }
}

void obj_battletransition::onDraw() {
    if (screenoff == 0) return;
    double vx = rt::view_xview(), vy = rt::view_yview();
    rt::draw_rectangle_color(vx - 1, vy - 1, vx + rt::view_wview() + 1, vy + rt::view_hview() + 1, rt::c_black, false);
    if (screenoff == 1)
        if (rt::GameObject* p = entry_player()) rt::draw_sprite(spr("spr_heartsmall"), 0, p->x - 6, p->y - 8);
}

void obj_battlefall::onCreate() {
    // One less than the transition's depth, so the heart is drawn over the black.
    depth = depth::entry - 1;
    sprite_index = spr("spr_heartsmall");
    image_speed = 0;
    move_towards_point(rt::view_xview() + 19, rt::view_yview() + 222.5, 7);
    alarm[0] = 35;
}

void obj_battlefall::onStep() {
    double left = rt::view_xview() + 20;
    // Tested 7 px early, the length of one step, so the heart does not overshoot. It is then set
    // exactly 20 px in from the left and bottom of the view.
    if (x - 7 <= left) {
        set_speed(0);
        x = left;
        y = rt::view_yview() + rt::view_hview() - 20;
    }
}

void obj_battlefall::onAlarm(int n) {
    if (n != 0) return;
    global.nextpos = "Battle";
    global.move = 1;
    rt::room_goto(room_battle);
    int cart = snd("mus_cartwarn");
    if (cart >= 0) rt::audio_stop_sound(cart);
}

}  // namespace qm
