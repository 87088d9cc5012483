/*
 * Handles death and scenery in the climb. A spike that meets a visible soul calls soul_break,
 * which hides the soul, throws six shards and arms the spike's own alarm; that alarm re-arms
 * itself until no shard exists, then has the soul respawn. Moving spikes add a shuttle step,
 * which, like the turning of the gears, halts while the run is paused. gears_from_tiles swaps a
 * tile layer for gear instances that can turn.
 */
#include "minigames/hazards.h"

#include <cmath>

#include "minigames/fortress_run.h"
#include "minigames/soul.h"
#include "runtime/api.h"

namespace qm {

// ---------------------------------------------------------------- spikes

void obj_spike::onCreate() {
    sprite_index = rt::sprite_find("spr_fc_spike");
    mask_index = rt::sprite_find("spr_fc_spike_mask");
    image_speed = 0;
    depth = 5;
}

void obj_spike::fields(rt::Fields& f) {
    // The width is floored and kept at 1 or more, so 2.7 gives 2 and 0 gives 1. The scale
    // stretches the collision mask over the row, while onDraw draws the spikes one by one, 8 px
    // apart.
    f.property("width", count, [this](double n) {
        count = std::max(1.0, std::floor(n));
        image_xscale = count;
    });
}

std::span<const rt::TypeInfo* const> obj_spike::collisionTypes() const {
    static const rt::TypeInfo* const types[] = {&obj_soul_player::staticType()};
    return types;
}

void obj_spike::onCollision(rt::GameObject& other) {
    // A broken soul is invisible, so touching a spike again before it returns does not break it
    // twice.
    if (other.visible) soul_break(other, *this);
}

// The soul comes back once the last shard has faded.
void obj_spike::onAlarm(int n) {
    if (n != 0) return;
    if (rt::instance_exists<obj_death_cut>()) {
        alarm[0] = 1;
        return;
    }
    if (auto* soul = rt::instance_first<obj_soul_player>()) soul->respawn();
}

void obj_spike::onDraw() {
    for (int i = 0; i < int(count); ++i)
        rt::draw_sprite_ext(sprite_index, 0, x + 8 * i, y, 1, 1, 0, image_blend, image_alpha);
}

void obj_motion_spike::fields(rt::Fields& f) {
    obj_spike::fields(f);
    f("x0", way.lo)("x1", way.hi)("spd", way.spd).property("direction", way.dir, [this](double d) { way.dir = d; });
}

void obj_motion_spike::onBeginStep() {
    if (!fc_running()) return;
    way.settle(xstart, sprite_width());
    way.advance(x);
}

void obj_vertical_spike::fields(rt::Fields& f) {
    obj_spike::fields(f);
    f("y0", way.lo)("y1", way.hi)("spd", way.spd).property("direction", way.dir, [this](double d) { way.dir = d; });
}

void obj_vertical_spike::onBeginStep() {
    if (!fc_running()) return;
    way.settle(ystart, sprite_width());
    way.advance(y);
}

// ---------------------------------------------------------------- the broken soul

void soul_break(rt::GameObject& soul, rt::GameObject& spike) {
    soul.visible = false;
    // The shards fly on along the soul's last movement, spread by up to 17 degrees either way.
    double dir = rt::point_direction(soul.xprevious, soul.yprevious, soul.x, soul.y);
    for (int i = 0; i < 6; ++i) {
        auto* cut = rt::instance_create<obj_death_cut>(soul.x + soul.sprite_width() / 2, soul.y + soul.sprite_height() / 2);
        cut->set_direction(dir + double(rt::irandom_range(-17, 17)));
        cut->gravity = rt::random_range(0.4, 0.9);
        cut->gravity_direction = 270;
        cut->set_speed(double(rt::irandom_range(3, 7)));
    }
    spike.alarm[0] = 1;
}

void obj_death_cut::onCreate() {
    int snd = rt::sound_find("snd_break2");
    if (!rt::audio_is_playing(snd)) rt::audio_play_sound(snd, 50, false);
    sprite_index = rt::sprite_find("spr_fc_shard");
    image_speed = 0.2;
    image_xscale = image_yscale = rt::random_range(0.25, 1);
    // Small shards last longer: scale 0.25 starts at 7 and scale 1 at 4, which at 0.1 a frame is
    // about 70 and 40 frames.
    image_alpha = 3 + 1 / image_xscale;
    image_blend = rt::make_color_rgb(0, 0, 255);
    depth = -200;
}

// Off the blocks it bounces; it fades all along.
void obj_death_cut::onStep() {
    // Each axis is tried alone, so a shard hitting a wall reverses sideways and keeps its fall.
    if (place_solid(hspeed(), 0)) set_hspeed(-hspeed());
    if (place_solid(0, vspeed())) set_vspeed(-vspeed());
    image_alpha -= 0.1;
    if (image_alpha <= 0) destroy();
}

bool obj_death_cut::place_solid(double dx, double dy) const {
    return rt::place_meeting<obj_mini_solid>(*this, x + dx, y + dy);
}

// ---------------------------------------------------------------- gears

void obj_rotategear::onCreate() {
    sprite_index = rt::sprite_find("spr_fc_gear");
    image_speed = 0;
    depth = 900000;
    alarm[0] = 10;
}

void obj_rotategear::onAlarm(int n) {
    if (n != 0) return;
    // The alarm keeps running in a pause, but a speed of 0 makes the turn 0. Sixteen steps of 22.5
    // degrees make a full turn.
    image_angle += 22.5 * fc_game_speed();
    alarm[0] = 15;
}

// Each gear tile, by its top-left corner, becomes a gear at the tile's
// middle showing the same gear; the layer goes.
void gears_from_tiles() {
    constexpr double kGearLayer = 1000001;
    auto& layers = rt::engine().tileLayers();
    for (auto& layer : layers) {
        if (layer.depth != kGearLayer) continue;
        for (const rt::Tile& t : layer.tiles) {
            if (t.sprite < 0) continue;
            double left = t.x - rt::sprite_get_xoffset(t.sprite), top = t.y - rt::sprite_get_yoffset(t.sprite);
            auto* gear = rt::instance_create<obj_rotategear>(left + rt::sprite_get_width(t.sprite) / 2.0,
                                                             top + rt::sprite_get_height(t.sprite) / 2.0);
            gear->image_index = t.frame;
        }
    }
    // Deleting waits until the loop is done, because it changes the list being walked.
    rt::engine().tileLayerDelete(kGearLayer);
}

}  // namespace qm
