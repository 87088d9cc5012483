#include "chapter1/minecart_riders.h"

#include "core/globals.h"
#include "core/room_table.h"
#include "overworld/sounds.h"
#include "runtime/api.h"

namespace qm {

namespace {

const char* const kOrdinary[4] = {"spr_kestrin_right", "spr_kestrin_back", "spr_kestrin_left", "spr_kestrin_front"};
const char* const kSombre[4] = {"spr_kestrin_neutral_right", "spr_kestrin_back", "spr_kestrin_neutral_left",
                                "spr_kestrin_neutral_front"};

// The riders' cart on the screen, before it sinks.
constexpr double kCartX = 135, kCartY = 130;

}  // namespace

// ---------------------------------------------------------------- Kestrin

bool obj_kestrin_5::removedAtStart() const { return rt::room() == room_mines7 && global.flag[7] != 0; }

const char* obj_kestrin_5::facingSprite(double dir) const {
    const auto& set = global.boss_defeat[0] == 1 ? kSombre : kOrdinary;
    for (int i = 0; i < 4; ++i)
        if (dir == 90.0 * i) return set[i];
    return nullptr;
}

void obj_kestrin_5::onStep() {
    CompanionActor::onStep();
    if (fall != 1) return;
    image_angle += 2;
    image_alpha -= 0.03;
    set_hspeed(-1);
    set_vspeed(2);
}

// ---------------------------------------------------------------- the riders' cart

void obj_cody_static::onCreate() {
    rt::engine().tileLayerDelete(-100);  // the still cart of the room's picture
    sprite_index = rt::sprite_find("spr_player_front");
    image_speed = 0;
    depth = -100;
}

void obj_cody_static::onStep() {
    if (fall != 1) return;
    image_angle -= 2;
    image_alpha -= 0.03;
    set_hspeed(0.5);
    set_vspeed(2);
    cart_y += 3;
}

void obj_cody_static::onDraw() {
    rt::draw_sprite_ext(rt::sprite_find("spr_kestrin_minecart"), 0, kCartX + cart_x, kCartY + cart_y, 1, 1,
                        std::abs(image_angle), rt::c_white, image_alpha);
}

void obj_cody_static::onDestroy() { global.flag[2] = 1; }

// ---------------------------------------------------------------- Zivad's carts

void obj_scartinacart::onCreate() {
    sprite_index = rt::sprite_find("spr_scartinacart");
    image_speed = 0;
    image_alpha = 0;
    depth = -50;
}

void obj_scartinacart::onBeginStep() {
    if (fade == 0) image_alpha = std::min(1.0, image_alpha + 0.05);
    if (fade == 1) image_alpha = std::max(0.0, image_alpha - 0.05);
}

void obj_jumpingscart::onCreate() {
    sprite_index = rt::sprite_find("spr_jumpingscart");
    image_speed = 0;
    image_index = global.boss_defeat[0];
    depth = -50;
}

// ystart is the rest height on the rails.
void obj_jumpingscart::onBeginStep() {
    if (jumping != 1) return;
    if (y + y_new >= ystart) {
        play_sound("snd_metalhit");
        y = ystart;
        y_new = -6;
        xx = 5;
        alarm[0] = 1;
    }
    y_new += 0.8;
    y += y_new;
}

// The shake: five firings, 4 px down to none, the last putting the view
// back. The view's picture moves on the screen, so that the shake shows
// although the view already stands at the room's edge.
void obj_jumpingscart::onAlarm(int n) {
    if (n != 0) return;
    xx -= 1;
    rt::RoomView& v = rt::engine().view();
    const double vx = double(rt::irandom_range(long(-xx), long(xx)));
    const double vy = double(rt::irandom_range(long(-xx), long(xx)));
    v.xport = -vx * v.wport / v.w;
    v.yport = -vy * v.hport / v.h;
    if (xx > 0) alarm[0] = 2;
}

void obj_jumpingscart::onDraw() {
    if (image_index == 1)
        rt::draw_sprite(sprite_index, 1, x, ystart);
    else
        draw_self();
}

}  // namespace qm
