/*
 * Draws darkness as a room-sized black surface with lights worked into it, then lays that surface
 * over the room. Lights that cut subtract from the black to open a hole, and glows add colour on
 * top. The surface is rebuilt on each draw from the objects present, found by type name, and freed
 * when the object or room ends.
 */
#include "overworld/darkness.h"

#include <cmath>
#include <vector>

#include "core/room_table.h"
#include "dialogue/links.h"
#include "overworld/player.h"
#include "runtime/api.h"

namespace qm {

namespace {

// The darkness lies over the room's objects and under the text boxes.
constexpr double kDarknessDepth = -400;

void cut(int sprite, double x, double y, double scale, double strength) {
    // A sprite that was not found has a negative index and simply gives no light.
    if (sprite < 0) return;
    rt::draw_set_blend_mode(rt::Blend::Subtract);
    rt::draw_sprite_ext(sprite, 0, x, y, scale, scale, 0, rt::c_white, strength);
}

void glow(int sprite, double x, double y, double scale, rt::Color colour, double alpha) {
    if (sprite < 0) return;
    rt::draw_set_blend_mode(rt::Blend::Add);
    rt::draw_sprite_ext(sprite, 0, x, y, scale, scale, 0, colour, alpha);
}

// A light whose cut and glow are one sprite at the object's place.
void lamp(const char* type, const char* sprite, rt::Color colour, double glowAlpha) {
    int spr = rt::sprite_find(sprite);
    for (const rt::GameObject* o : instances_named(type)) {
        cut(spr, o->x, o->y, 1, 1);
        glow(spr, o->x, o->y, 1, colour, glowAlpha);
    }
}

}  // namespace

void obj_blindness::onCreate() { depth = kDarknessDepth; }

void obj_blindness::fields(rt::Fields& f) { f("dark", dark)("alpha", alpha)("abyss", abyss); }

void obj_blindness::onDraw() {
    // Surfaces can be lost while the game runs, so it is checked on each draw and made again if
    // needed.
    if (!rt::surface_exists(surface_)) surface_ = rt::surface_create(rt::room_width(), rt::room_height());
    rt::surface_set_target(surface_);
    rt::draw_clear(rt::c_black);
    // Any abyss value other than 0 leaves the surface fully black, without lights.
    if (abyss == 0) drawLights();
    // The lights leave another blend mode set; it and the target must be restored before the
    // surface itself is drawn to the screen.
    rt::draw_set_blend_mode(rt::Blend::Normal);
    rt::surface_reset_target();
    // With dark 1, alpha 0.8 and abyss 0 the cover is drawn at 0.8; abyss adds to that directly.
    rt::draw_surface_ext(surface_, 0, 0, 1, 1, 0, rt::c_white, dark * alpha + abyss);
}

void obj_blindness::drawLights() const {
    if (rt::room() == room_mines10)
        if (const obj_player* p = rt::instance_first<obj_player>()) cut(rt::sprite_find("spr_light_solid"), p->x, p->y, 1, 1);
    int light = rt::sprite_find("spr_light");
    for (const rt::GameObject* o : instances_named("obj_oldtorch")) {
        auto* torch = dynamic_cast<const TorchLight*>(o);
        // The scale pulses between 0.2, when the sine is 0, and 0.5, when it is 1 or -1. An object
        // that is no TorchLight stays at 0.2.
        double s = 0.2 + 0.3 * std::abs(std::sin(torch ? torch->torchAngle() : 0));
        cut(light, o->x + 10, o->y + 15, s, o->image_alpha);
        glow(light, o->x + 10, o->y + 15, s, rt::c_orange, 0.35 * o->image_alpha);
    }
    lamp("obj_boat", "spr_boatlight", rt::c_yellow, 0.7);
    for (const rt::GameObject* o : instances_named("obj_newboat")) {
        int spr = rt::sprite_find(o->direction() == 90 ? "spr_newboatlight_up" : "spr_newboatlight");
        cut(spr, o->x, o->y, 1, 1);
        glow(spr, o->x, o->y, 1, rt::c_yellow, 0.7);
    }
    lamp("obj_stagelight", "spr_stagelight", rt::c_yellow, 0.7);
    int stage = rt::sprite_find("spr_stagelights");
    for (const rt::GameObject* o : instances_named("obj_stagelights")) {
        // Stage lights only add light and cut no hole: first white, then their own colour at 0.7
        // of the same opacity.
        glow(stage, o->x, o->y, 1, rt::c_white, o->image_alpha);
        if (auto* c = dynamic_cast<const StageLightsColour*>(o))
            glow(stage, o->x, o->y, 1,
                 rt::make_color_hsv(c->lightHue() * 255, c->lightSat() * 255, c->lightVal() * 255),
                 0.7 * o->image_alpha);
    }
}

void obj_blindness::onDestroy() {
    if (rt::surface_exists(surface_)) rt::surface_free(surface_);
    // Clearing the handle lets the clean-up run at room end and again on destruction without
    // freeing twice.
    surface_ = -1;
}

void obj_blindness::onRoomEnd() { onDestroy(); }

}  // namespace qm
