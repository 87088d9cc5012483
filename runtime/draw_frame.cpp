// The drawing passes of a frame: every visible instance, tile layer,
// background and particle system by depth (higher depth first), then the
// draw-end pass, then the GUI pass in screen space.
#include <algorithm>
#include <cmath>

#include "runtime/engine.h"

namespace rt {

namespace {

struct Drawable {
    double depth;
    long order;
    GameObject* obj;
    const TileLayer* layer;
    const RoomBackground* background;
    const ParticleSystem* particles;
};

void drawLayer(DrawList& list, const TileLayer& l) {
    for (const Tile& t : l.tiles) {
        if (t.fill) {
            DrawRect r;
            r.x1 = t.x + l.xoffset;
            r.y1 = t.y + l.yoffset;
            r.x2 = r.x1 + t.w - 1;
            r.y2 = r.y1 + t.h - 1;
            r.color = t.color;
            r.alpha = t.alpha;
            list.push(Space::World, r);
        } else {
            DrawSprite s;
            s.sprite = t.sprite;
            s.frame = t.frame;
            s.x = t.x + l.xoffset;
            s.y = t.y + l.yoffset;
            s.xscale = t.xscale;
            s.yscale = t.yscale;
            s.color = t.color;
            s.alpha = t.alpha;
            list.push(Space::World, s);
        }
    }
}

void drawBackground(DrawList& list, const SpriteStore& sprites, const RoomBackground& b, int roomW, int roomH) {
    if (!sprites.valid(b.sprite)) return;
    const Sprite& spr = sprites.get(b.sprite);
    DrawSprite s;
    s.sprite = b.sprite;
    s.alpha = b.alpha;
    if (!b.tiled) {
        s.x = b.x + spr.xorig;
        s.y = b.y + spr.yorig;
        list.push(Space::World, s);
        return;
    }
    double x0 = std::fmod(b.x, double(spr.w));
    double y0 = std::fmod(b.y, double(spr.h));
    if (x0 > 0) x0 -= spr.w;
    if (y0 > 0) y0 -= spr.h;
    for (double yy = y0; yy < roomH; yy += spr.h)
        for (double xx = x0; xx < roomW; xx += spr.w) {
            s.x = xx + spr.xorig;
            s.y = yy + spr.yorig;
            list.push(Space::World, s);
        }
}

}  // namespace

void Engine::drawFrame() {
    draw.clear();
    // The renderer starts every frame in normal blending; carry a mode left on.
    if (drawState.blend != Blend::Normal) draw.push(Space::World, SetBlend{drawState.blend});
    ViewTransform& vt = draw.view;
    if (view_.enabled) {
        vt = {view_.x, view_.y, view_.w, view_.h, view_.xport, view_.yport, view_.wport, view_.hport, 0};
    } else {
        vt = {0, 0, 640, 480, 0, 0, 640, 480, 0};
    }

    std::vector<Drawable> items;
    items.reserve(live_.size() + layers_.size() + backgrounds_.size() + particleSystems.size());
    for (GameObject* o : live_)
        if (o->visible) items.push_back({o->depth, o->creationOrder(), o, nullptr, nullptr, nullptr});
    for (const TileLayer& l : layers_)
        if (l.visible) items.push_back({l.depth, -1, nullptr, &l, nullptr, nullptr});
    for (const RoomBackground& b : backgrounds_)
        if (b.visible) items.push_back({b.depth, -2, nullptr, nullptr, &b, nullptr});
    for (const auto& ps : particleSystems) items.push_back({ps->depth, -3, nullptr, nullptr, nullptr, ps.get()});
    std::stable_sort(items.begin(), items.end(), [](const Drawable& a, const Drawable& b) {
        if (a.depth != b.depth) return a.depth > b.depth;
        return a.order < b.order;
    });

    drawState.space = Space::World;
    for (const Drawable& d : items) {
        if (d.obj) {
            if (!d.obj->destroyed()) d.obj->onDraw();
        } else if (d.layer) {
            drawLayer(draw, *d.layer);
        } else if (d.background) {
            drawBackground(draw, sprites, *d.background, roomWidth_, roomHeight_);
        } else if (d.particles) {
            d.particles->draw(draw);
        }
    }
    for (const Drawable& d : items)
        if (d.obj && !d.obj->destroyed()) d.obj->onDrawEnd();
    drawState.space = Space::Gui;
    for (const Drawable& d : items)
        if (d.obj && !d.obj->destroyed()) d.obj->onDrawGui();
    drawState.space = Space::World;
    if (drawState.target >= 0) {
        // A surface left as target at the end of a frame would swallow the next one.
        draw.push(Space::World, SurfaceTarget{-1});
        drawState.target = -1;
    }
}

}  // namespace rt
