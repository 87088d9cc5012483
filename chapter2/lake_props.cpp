/*
 * Holds the moving parts of the lake. A pillar, started by its alarm or by her_pillar(), rises,
 * removes or shows an instance by id, and sinks. The pillar with index 7 also starts the fall: the
 * hidden player is moved down at once, a falling figure covers the distance, and he reappears when
 * it lands. From then on obj_playerwater follows him until he climbs out.
 */
#include "chapter2/lake_props.h"

#include <cmath>

#include "core/globals.h"
#include "core/helpers.h"
#include "core/input_action.h"
#include "overworld/player.h"
#include "overworld/solids.h"
#include "overworld/sounds.h"
#include "overworld/talk.h"
#include "runtime/api.h"
#include "runtime/engine.h"

namespace qm {

namespace {

constexpr int kConfirm = 0;
constexpr int kRisingFrames = 11;
// Counted from 0, so this is the eighth pillar.
constexpr double kFallingPillar = 7;  // the one under the player's feet

void fall_into_the_lake() {
    rt::instance_create<obj_playerwater>(0, 0);
    if (obj_player* p = rt::instance_first<obj_player>()) {
        p->visible = false;
        // The player is already at his landing place while hidden; the figure starts 15 px higher,
        // where he stood, and uses his y as its goal.
        p->y += kLakeFall;
        rt::instance_create<obj_playerfall>(p->x, p->y - kLakeFall);
    }
    her_pillar().show = seally_figure_id();
}

}  // namespace

// The planks are floor: over the room's bridge tiles, under the player on them.
constexpr double kBridgeDepth = 998000;

void LakeBridgePiece::onCreate() {
    sprite_index = rt::sprite_find(picture());
    depth = kBridgeDepth;
}

// ---------------------------------------------------------------- obj_waterpillar

void obj_waterpillar::onCreate() {
    sprite_index = rt::sprite_find("spr_waterpillar");
    image_speed = 0;
    image_alpha = 0;
    image_xscale = 1.5;
    image_yscale = 0;
    depth = -100;
}

void obj_waterpillar::fields(rt::Fields& f) { f("step", step)("index", index)("bridgepart", bridgepart)("show", show); }

obj_waterpillar& her_pillar() {
    auto* pillar = rt::instance_create<obj_waterpillar>(320, 140);
    // Starts at once without an alarm. Its index stays 0, so it can't set off another fall.
    pillar->step = 0;
    return *pillar;
}

void obj_waterpillar::onAlarm(int n) {
    if (n != 0) return;
    step = 0;
    if (index == kFallingPillar) fall_into_the_lake();
    play_sound("SND_SPLASH");
}

// Alpha doubles as the height. It gains 0.175 on six frames to reach 1.05, then 0.075 on five more
// to reach 1.425; sinking by 0.25 passes 0 on the sixth frame, which makes 17 in all. The width
// narrows from 1.5 to 0.96 and widens back.
void obj_waterpillar::onStep() {
    if (step < 0) return;
    if (step < kRisingFrames) {
        const double before = image_alpha;
        image_alpha += before < 1 ? 0.175 : 0.075;
        image_xscale -= image_alpha < 1 ? 0.06 : 0.04;
        image_yscale = image_alpha;
        // First true on the sixth frame, so the bridge piece vanishes while the pillar covers it.
        if (image_alpha >= 1) atFullHeight();
    } else {
        image_alpha -= 0.25;
        image_xscale += 0.09;
        image_yscale = image_alpha;
        if (image_alpha <= 0) {
            destroy();
            return;
        }
    }
    step += 1;
}

// Runs on every frame at full height: what it took away or showed before
// is gone or shown already, and an id of nothing does nothing.
void obj_waterpillar::atFullHeight() const {
    rt::Engine& e = rt::engine();
    if (rt::GameObject* o = show >= 0 ? e.find(int(show)) : nullptr) o->visible = true;
    if (rt::GameObject* o = bridgepart >= 0 ? e.find(int(bridgepart)) : nullptr; o && !o->destroyed()) o->destroy();
}

// ---------------------------------------------------------------- the fall and the wading

void obj_playerfall::onCreate() {
    sprite_index = rt::sprite_find("spr_playerfall");
    scr_depth(*this);
    gravity = 0.1;
    gravity_direction = 270;
    image_speed = 0.1;
}

void obj_playerfall::onStep() {
    scr_depth(*this);
    obj_player* p = rt::instance_first<obj_player>();
    // Falling 15 px takes about 17 frames. Without a player there is no goal, and the fall ends at
    // once.
    if (p && y < p->y) return;
    play_sound("snd_chug");
    if (p) p->visible = true;
    destroy();
}

void obj_playerwater::onCreate() {
    sprite_index = rt::sprite_find("spr_playerwater");
    sound = 0;
}

void obj_playerwater::onStep() {
    const obj_player* p = rt::instance_first<obj_player>();
    if (!p) {
        destroy();
        return;
    }
    if (global.move == 1) {
        // Tests the frame copied on the step before. A whole number rearms the sound, and the
        // first fractional one after it plays it, once per picture of the walk.
        if (copiedFrame_ == std::floor(copiedFrame_)) {
            sound = 0;
        } else if (sound == 0) {
            play_sound("snd_chug");
            sound = 1;
        }
    }
    // Hidden along with the player during his fall, and drawn just in front of him.
    visible = p->visible;
    copiedFrame_ = p->image_index;
    depth = p->depth - 1;
}

void obj_playerwater::onDraw() {
    if (const obj_player* p = rt::instance_first<obj_player>())
        rt::draw_sprite(sprite_index, copiedFrame_, p->x, p->y);
}

void obj_getoutofwater::onCreate() { sprite_index = rt::sprite_find("spr_lake_steps"); }

void obj_getoutofwater::onStep() {
    if (!player_may_talk()) return;
    obj_player* p = rt::instance_first<obj_player>();
    // The overlap is tested as if the steps stood 3 px further left, so he need not stand on them,
    // just up against them.
    if (!p || !keyboard_multicheck_pressed(kConfirm) || !rt::instances_overlap_at(*this, x - 3, y, *p)) return;
    global.flag[15] = 2;
    p->x = x + 10;
    p->y -= 10;
    // Undoes the outward move made on the return from battle; the 15 must match kLakeFall.
    move_lake_walls(-15);
    rt::with<obj_playerwater>([](obj_playerwater& w) { w.destroy(); });
    destroy();
}

void move_lake_walls(double dx) {
    const double middle = rt::room_width() / 2.0;
    // With dx 15 in a room 640 wide, a wall at 100 goes to 85 and one at 500 to 515.
    rt::with<obj_plotwall>([&](obj_plotwall& w) { w.x += w.x < middle ? -dx : dx; });
}

void obj_seally_ow::onCreate() {
    sprite_index = rt::sprite_find("spr_seally_ow");
    image_speed = 0.1;
    visible = false;  // until she rises
}

double seally_figure_id() {
    const obj_seally_ow* figure = rt::instance_first<obj_seally_ow>();
    // -1 is also what a pillar's `show` and `bridgepart` take for nothing.
    return figure ? figure->id : -1;
}

void obj_seally_dead::onCreate() {
    sprite_index = rt::sprite_find("spr_seally_dead");
    visible = false;  // shown after her battle when she was killed
}

}  // namespace qm
