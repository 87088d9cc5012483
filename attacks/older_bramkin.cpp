/*
 * Holds the attacks of a scripted lesson, in which pellets and a mock loading screen lead to
 * speech rather than to an ordinary turn's end. Setup functions and generators create the objects;
 * these watch for contact with the soul or wait on alarms, then make the enemy speak. Some also
 * rewrite the monster's attack numbers, and that is how one stage of the lesson leads to the next.
 * Progress is also noted in global.flag[2].
 */
#include "attacks/older_bramkin.h"

#include <cmath>
#include <string>
#include <vector>

#include "attacks/attack_setup.h"
#include "attacks/tutorial.h"
#include "battle/controller.h"
#include "battle/depths.h"
#include "battle/monster_slot.h"
#include "battle/named.h"
#include "battle/soul.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "core/room_table.h"
#include "runtime/api.h"
#include "shell/fades.h"

namespace qm {

namespace {

constexpr int kSendFrame = 61;
constexpr double kSpawnerStop = 100;

// Bramkin's lines of the older lesson; the older controller's speech ends
// at a closing page end.
const std::vector<std::string> kFrozen = {"Don't move a muscle.&Just watch it come./%"};
const std::vector<std::string> kTouched = {"See?&That's what it's&like to get hit./%"};
const std::vector<std::string> kLoaded = {"Don't worry.&You'll come back&from where you&saved./",
                                          "Now, once more,&for real./%"};
const std::vector<std::string> kHealed = {"The green ones&are good for you./", "They heal./",
                                          "Remember that./%"};

obj_battlecontroller* controller() { return the_controller(); }

// Sets all three attack numbers alike, so whichever one is used next leads to the same attack.
// With no monster in slot 1 it does nothing.
void set_slot_attacks(double number) {
    if (obj_monster* m = monster_slot(1)) m->atk1 = m->atk2 = m->atk3 = number;
}

void pellet_look(rt::GameObject& o) {
    o.depth = depth::bullet;
    o.sprite_index = spr("spr_pellet");
    o.image_speed = 0;
}

}  // namespace

void atk_bramkin_immediate() {
    set_box(240);
    rt::instance_create<obj_radialfakegen>(320, box_targets().bottom + 10);
}

void atk_bramkin_load() {
    set_box(240);
    // A second loader would run its own alarms and repeat the sound and the speech.
    if (!rt::instance_exists<obj_bramkinload_quick>()) rt::instance_create<obj_bramkinload_quick>(0, 0);
}

void atk_bramkin_getback() {
    // Set before the fade so the value is in place when the next room starts; a touch by a fake
    // pellet sets 1 instead.
    global.flag[2] = 2;
    scr_roomfade(0.1, "out", room_area1_2);
}

void obj_bramkinbattle::onCreate() {
    sprite_index = spr("spr_bramkinbattle");
    image_speed = 0;
}

void obj_radialfakegen::onCreate() {
    visible = false;
    set_direction(90);
}

void obj_radialfakegen::onStep() {
    // Turns first, then moves and leaves a pellet, so the pellets trace the generator's curved
    // path.
    set_direction(direction() + turn());
    x += pace() * degcos(direction());
    // Angles run counterclockwise while screen y grows downward, hence the minus.
    y -= pace() * degsin(direction());
    rt::instance_create<obj_fakepellet>(x, y);
    if (sends()) play_sfx("snd_chug");
    // The counter comes first in the test so that it advances on every step. The launch then waits
    // for a step where sends() is true, even after 61 is reached.
    if (++frames < kSendFrame || !sends()) return;
    rt::with<obj_fakepellet>([](obj_fakepellet& p) { p.send(); });
    destroy();
}

void obj_fakepellet::onCreate() { pellet_look(*this); }

// Fixes the target at the soul's position at this moment, so the pellet doesn't follow later
// movement. Without a soul the target is the pellet's own position.
void obj_fakepellet::send() {
    obj_heartmove* soul = the_soul();
    sent = 1;
    tx = soul ? soul->x : x;
    ty = soul ? soul->y : y;
}

// Touching the soul takes 500 off the controller's copy of the HP only, which
// the controller writes back from global.hp every frame: it only looks deadly.
void obj_fakepellet::onStep() {
    if (sent == 1) {
        // Aims again at the fixed point each step while gaining 0.2 speed, so a pellet that
        // overshoots turns back.
        motion_set(rt::point_direction(x, y, tx, ty), speed() + 0.2);
    }
    obj_heartmove* soul = the_soul();
    if (!soul || !rt::instances_overlap(*this, *soul)) return;
    global.flag[2] = 1;
    if (obj_battlecontroller* c = controller()) c->player_hp -= 500;
    // Removes the whole volley, this pellet included, so nothing may use the object after this
    // call.
    rt::instance_destroy_all<obj_fakepellet>();
}

void obj_bramkin_bulletspawner::onStep() {
    if (counter < kSpawnerStop) counter += 1;
    if (counter < kSpawnerStop && int(counter) % 2 != 0) return;
    rt::instance_create<obj_bramkin_pelletcircle>(320, box_targets().middle());
}

void obj_bramkin_pelletcircle::onCreate() {
    pellet_look(*this);
    // The angle comes from the number of these pellets in existence: a count of 4 places this one
    // at 75 degrees, 30 away from where it was created.
    const double a = 25 * double(rt::instance_number<obj_bramkin_pelletcircle>() - 1);
    x += 30 * degcos(a);
    y -= 30 * degsin(a);
}

// Takes its input from global.bulletvariable, which must be filled before the object is created:
// count, side length, then the kind of pellet. It builds the ring at once and removes itself.
void obj_rotategen::onCreate() {
    const int count = int(global.bulletvariable[0]);
    const double side = global.bulletvariable[1];
    const double kind = global.bulletvariable[2];
    // Any other count creates no pellets; the lower limit also keeps the sine below well away from
    // zero.
    if (count >= 3 && count <= 64) {
        // Radius of a regular polygon with this side: 6 pellets 40 apart need 40 / (2 x 0.5) = 40.
        const double radius = side / (2 * std::sin(M_PI / count));
        for (int i = 0; i < count; ++i) {
            const double a = 360.0 * i / count;
            const double px = x + radius * degcos(a), py = y - radius * degsin(a);
            if (kind == 1) rt::instance_create<obj_bramkin_pellet>(px, py);
            else if (kind == 2) rt::instance_create<obj_easypellet>(px, py);
            else rt::instance_create<obj_bramkin_pelletcircle>(px, py);
        }
    }
    destroy();
}

void obj_easypellet::onCreate() {
    pellet_look(*this);
    // Holds the soul still so that it can't avoid the pellet; the line telling the player not to
    // move follows 30 frames later.
    if (obj_heartmove* soul = the_soul()) soul->moving = 0;
    alarm[0] = 30;
}

void obj_easypellet::onStep() {
    obj_heartmove* soul = the_soul();
    // Being visible doubles as "not touched yet": the pellet hides on contact, so it can't hurt
    // again in the 10 frames before its second alarm.
    if (!visible || !soul || !rt::instances_overlap(*this, *soul)) return;
    if (obj_battlecontroller* c = controller()) c->player_hp -= 1;
    play_sfx("snd_hurt1");
    rt::event_user(*soul, 0);
    visible = false;
    alarm[1] = 10;
}

void obj_easypellet::onAlarm(int n) {
    if (n == 0) {
        tutorial_enemy_speaks(kFrozen);
    } else if (n == 1) {
        tutorial_enemy_speaks(kTouched);
        // Makes the monster's next attack the one that fades to another room.
        set_slot_attacks(kAtkBramkinGetback);
        destroy();
    }
}

void obj_bramkinload_quick::onCreate() { alarm[0] = 15; }

// Runs in two stages: after 15 frames the controller's HP is filled and the message appears, and
// 15 frames later the enemy speaks, the next attack is set and the object goes.
void obj_bramkinload_quick::onAlarm(int n) {
    if (n == 0) {
        play_sfx("snd_power");
        if (obj_battlecontroller* c = controller()) c->player_hp = c->player_maxhp;
        shown = 1;
        alarm[1] = 15;
    } else if (n == 1) {
        tutorial_enemy_speaks(kLoaded);
        set_slot_attacks(kScrBramkintutSetup);
        destroy();
    }
}

void obj_bramkinload_quick::onDraw() {
    if (shown == 0) return;
    rt::draw_set_font(fnt("fnt_small"));
    rt::draw_set_color(rt::c_yellow);
    rt::draw_set_halign(rt::HAlign::Left);
    rt::draw_set_valign(rt::VAlign::Bottom);
    rt::draw_text(rt::view_xview() + 4, rt::view_yview() + rt::view_hview() - 4, "file00 loaded successfully");
    // Alignment and colour are shared drawing state, so they are put back for whatever draws next.
    rt::draw_set_valign(rt::VAlign::Top);
    rt::draw_set_color(rt::c_white);
}

void obj_bramkin_pellet::onCreate() {
    pellet_look(*this);
    image_blend = rt::make_color_rgb(48, 200, 60);
}

void obj_bramkin_pellet::onStep() {
    obj_heartmove* soul = the_soul();
    if (!soul || !rt::instances_overlap(*this, *soul)) return;
    // Heals through global.hp, unlike the harmful pellets here, which change the controller's
    // player_hp.
    global.hp = global.maxhp;
    play_sfx("snd_power");
    tutorial_enemy_speaks(kHealed);
    // One touch clears all the healing pellets, so the speech isn't started again by the rest.
    rt::instance_destroy_all<obj_bramkin_pellet>();
}

}  // namespace qm
