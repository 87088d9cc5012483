// Frame-time benchmarks of the software rasteriser at port resolution.
// Reported, never failing a build.
#include <benchmark/benchmark.h>

#include "platform/sdl/sdl_assets.h"
#include "runtime/assets.h"
#include "runtime/render.h"

namespace {

// A fixed scene recorded as draw commands. The benchmarks fill the list once and render it again
// and again, so building it is not timed. The stores must outlive the Renderer made from them.
struct RenderScene {
    rt::SpriteStore sprites;
    rt::FontStore fonts;
    rt::sdl::SdlGlyphSource glyphs;
    rt::DrawList list;
    int floor = -1, figure = -1, pellet = -1, light = -1;

    RenderScene() {
        // Returns the index that draw commands name the sprite by. The collision box spans the
        // whole picture.
        auto add = [&](const char* name, const char* look, int frames, int w, int h, int xo, int yo) {
            rt::Sprite s;
            s.name = name;
            s.look = look;
            s.frames = frames;
            s.w = w;
            s.h = h;
            s.xorig = xo;
            s.yorig = yo;
            s.bbox_right = w;
            s.bbox_bottom = h;
            return sprites.add(s);
        };
        floor = add("spr_floor", "floor", 1, 20, 20, 0, 0);
        figure = add("spr_npc_d", "figure", 4, 20, 30, 10, 30);
        pellet = add("spr_pellet", "bullet", 1, 8, 8, 4, 4);
        light = add("spr_light", "light", 1, 80, 80, 40, 40);
        rt::FontInfo f;
        // Must match the font number that the text commands in overworld() use.
        f.number = 7;
        f.name = "fnt_maintext";
        f.file = rt::sdl::kUnifontPath;
        fonts.add(f);
        std::string error;
        fonts.open(&glyphs, error);
        // Shows 320 x 240 of the world on a 640 x 480 port, hence the scale of 2.
        list.view = {0, 0, 320, 240, 0, 0, 640, 480, 0};
    }
    void overworld(int sprites_) {
        // 16 * 20 = 320 and 12 * 20 = 240, so the tiles cover the view exactly once.
        for (int ty = 0; ty < 12; ++ty)
            for (int tx = 0; tx < 16; ++tx) {
                rt::DrawSprite d;
                d.sprite = floor;
                d.x = tx * 20;
                d.y = ty * 20;
                list.push(rt::Space::World, d);
            }
        for (int i = 0; i < sprites_; ++i) {
            rt::DrawSprite d;
            d.sprite = i % 3 == 0 ? figure : pellet;
            d.frame = i;
            // The steps scatter the sprites evenly without a random source, so each run draws the
            // same picture. Sprite 10 is a pellet at x 370 % 320 = 50, y 530 % 240 = 50, turned by
            // 70 degrees. Positions repeat only after 960 sprites.
            d.x = (i * 37) % 320;
            d.y = (i * 53) % 240;
            d.angle = i % 5 == 0 ? i * 7.0 : 0.0;
            d.alpha = i % 4 == 0 ? 0.5 : 1.0;
            list.push(rt::Space::World, d);
        }
        for (int i = 0; i < 4; ++i) {
            rt::DrawText t;
            t.font = 7;
            t.x = 20;
            t.y = 160 + i * 18;
            t.text = "* 你好，旅行者。这里是奎尔摩尔绿地。";
            list.push(rt::Space::World, t);
        }
    }
    // Call it after overworld(), since the surface has to be drawn over what is already in the
    // list.
    void darkness() {
        list.surfaces.push_back({320, 240, true});
        int s = int(list.surfaces.size()) - 1;
        // The order matters: the surface is filled with black, the light is subtracted from it,
        // and blend and target are set back before the surface itself is drawn. With the target
        // still set, it would be drawn onto itself.
        list.push(rt::Space::World, rt::SurfaceTarget{s});
        list.push(rt::Space::World, rt::SurfaceClear{rt::c_black, 1});
        list.push(rt::Space::World, rt::SetBlend{rt::Blend::Subtract});
        rt::DrawSprite l;
        l.sprite = light;
        l.x = 160;
        l.y = 120;
        list.push(rt::Space::World, l);
        list.push(rt::Space::World, rt::SetBlend{rt::Blend::Normal});
        list.push(rt::Space::World, rt::SurfaceTarget{-1});
        list.push(rt::Space::World, rt::DrawSurface{s, 0, 0, 1, 1, 0, rt::c_white, 0.85});
    }
};

// Target: a few ms. 192 floor tiles, N sprites (a fifth rotated, a quarter
// translucent), four lines of CJK text, all at x2 into 640 x 480.
void BM_RenderOverworldFrame(benchmark::State& state) {
    RenderScene scene;
    scene.overworld(int(state.range(0)));
    // Renderer and canvas live outside the loop, so their setup is not timed and the canvas is
    // reused.
    rt::Renderer r(scene.sprites, scene.fonts);
    rt::Image canvas;
    for (auto _ : state) {
        r.render(scene.list, canvas);
        benchmark::DoNotOptimize(canvas.pixels.data());
    }
}
// With 0 sprites only tiles and text remain, a base to subtract from the other two.
BENCHMARK(BM_RenderOverworldFrame)->Arg(0)->Arg(300)->Arg(1000)->Unit(benchmark::kMillisecond);

// The same with a full-screen darkness surface that has a light cut into it.
void BM_RenderDarkRoomFrame(benchmark::State& state) {
    RenderScene scene;
    // The same 300 sprites as the middle overworld run, so the difference between the two is the
    // cost of the darkness.
    scene.overworld(300);
    scene.darkness();
    rt::Renderer r(scene.sprites, scene.fonts);
    rt::Image canvas;
    for (auto _ : state) {
        r.render(scene.list, canvas);
        benchmark::DoNotOptimize(canvas.pixels.data());
    }
}
BENCHMARK(BM_RenderDarkRoomFrame)->Unit(benchmark::kMillisecond);

}  // namespace
