// The software rasteriser: a table of small scenes with the pixels they must
// (and must not) cover, plus blending, surfaces and text.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/sdl/sdl_assets.h"
#include "runtime/assets.h"
#include "runtime/render.h"
#include "runtime/utf8.h"

namespace {

using rt::Color;

// Pixels are packed with red in the low byte, then green, blue and alpha, so 0xff0000ff is opaque
// red and 0xffff0000 opaque blue. The probes below use 0xRRGGBB instead, and rgbOf converts
// between the two.
constexpr uint32_t kRed = 0xff0000ffu, kBlue = 0xffff0000u, kGreen = 0xff00ff00u, kWhite = 0xffffffffu;

// Straight RGBA pixels as 0xRRGGBB for readable failures.
uint32_t rgbOf(uint32_t p) { return (p & 255) << 16 | (p >> 8 & 255) << 8 | (p >> 16 & 255); }

// The casts to size_t come before the multiplication, so the pixel count is not computed in int.
rt::Image solid(int w, int h, uint32_t px) {
    rt::Image img;
    img.w = w;
    img.h = h;
    img.pixels.assign(size_t(w) * size_t(h), px);
    return img;
}

// One frame's worth of state: the stores, the draw list, the renderer and its output. The renderer
// is built from the two stores, so sprites and fonts must stay declared above it. Tests queue
// operations with gui() or world(), call render() once, then read the canvas with at() and
// count().
struct Scene {
    rt::SpriteStore sprites;
    rt::FontStore fonts;
    rt::DrawList list;
    rt::Renderer renderer{sprites, fonts};
    rt::Image canvas;
    int block = -1, pair = -1, quads = -1, white = -1, grey = -1;

    Scene() {
        list.background = 0;  // black
        block = addSprite("block", solid(4, 4, kRed), 0, 0);
        rt::Image p = solid(2, 1, kRed);
        p.pixels[1] = kBlue;
        pair = addSprite("pair", p, 0, 0);
        // Four distinct quadrants let a test tell which part of a sprite was drawn, which a plain
        // colour could not show.
        rt::Image q = solid(4, 4, kRed);  // quadrants: red, blue / green, white
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                q.pixels[size_t(y * 4 + x)] = y < 2 ? (x < 2 ? kRed : kBlue) : (x < 2 ? kGreen : kWhite);
        quads = addSprite("quads", q, 0, 0);
        white = addSprite("white", solid(4, 4, kWhite), 0, 0);
        grey = addSprite("grey", solid(4, 4, 0xff808080u), 0, 0);
    }
    // The size is read from the image before the image is moved into the sprite, so the move has
    // to stay after those lines. The result is the store's id, which draw operations use to name
    // the sprite.
    int addSprite(const std::string& name, rt::Image img, int xo, int yo) {
        rt::Sprite s;
        s.name = name;
        s.w = img.w;
        s.h = img.h;
        s.xorig = xo;
        s.yorig = yo;
        s.bbox_right = img.w;
        s.bbox_bottom = img.h;
        s.images.push_back(std::move(img));
        return sprites.add(std::move(s));
    }
    void gui(rt::DrawOp op) { list.push(rt::Space::Gui, std::move(op)); }
    void world(rt::DrawOp op) { list.push(rt::Space::World, std::move(op)); }
    void render() { renderer.render(list, canvas); }
    // Alpha is dropped here and in count(), so a test that cares about opacity has to read the
    // canvas pixels directly.
    uint32_t at(int x, int y) const { return rgbOf(canvas.at(x, y)); }
    // Scans the whole canvas, so it also catches stray pixels that no probe looks at. Each
    // comparison adds 0 or 1.
    int count(uint32_t rgb) const {
        int n = 0;
        for (uint32_t p : canvas.pixels) n += rgbOf(p) == rgb;
        return n;
    }
};

// Colour, alpha, frame and the part rectangle keep DrawSprite's defaults. Cases that need them set
// the fields on the returned value before queueing it.
rt::DrawSprite sprite(int spr, double x, double y, double xs = 1, double ys = 1, double angle = 0) {
    rt::DrawSprite d;
    d.sprite = spr;
    d.x = x;
    d.y = y;
    d.xscale = xs;
    d.yscale = ys;
    d.angle = angle;
    return d;
}

struct Probe {
    int x, y;
    uint32_t rgb;  // 0xRRGGBB
};

// One row of the table. Probes check chosen positions, including some just outside the shape, and
// the optional count checks the total area.
struct RasterCase {
    const char* name;
    std::function<void(Scene&)> draw;
    std::vector<Probe> probes;
    uint32_t countColour = 0;  // when countPixels >= 0: exactly that many pixels of this colour
    // The negative default turns the count check off, while 0 would be a real demand for no such
    // pixel.
    int countPixels = -1;
};

// The table is a function-local static, so it is built on the first call and the references handed
// out stay valid. The names become test name suffixes, so they must be unique and made of letters,
// digits or underscores.
const std::vector<RasterCase>& rasterCases() {
    static const std::vector<RasterCase> cases = {
        {"SpriteScale2CoversItsPixels",
         [](Scene& s) { s.gui(sprite(s.block, 10, 10, 2, 2)); },
         {{10, 10, 0xff0000}, {17, 17, 0xff0000}, {9, 10, 0}, {18, 10, 0}, {10, 18, 0}},
         0xff0000, 64},
        {"SpriteOriginGoesToThePosition",
         [](Scene& s) {
             // With the origin at (2, 2), the 4 x 4 sprite placed at 10 starts at 10 - 2 = 8 and
             // ends at 11 on both axes.
             int spr = s.addSprite("centred", solid(4, 4, kGreen), 2, 2);
             s.gui(sprite(spr, 10, 10));
         },
         {{8, 8, 0x00ff00}, {11, 11, 0x00ff00}, {7, 8, 0}, {12, 11, 0}},
         0x00ff00, 16},
        {"Rotation90IsCounterClockwise",  // +x of the sprite points up the screen
         [](Scene& s) { s.gui(sprite(s.pair, 20, 20, 1, 1, 90)); },
         {{20, 19, 0xff0000}, {20, 18, 0x0000ff}, {21, 20, 0}, {20, 20, 0}},
         0x0000ff, 1},
        {"Rotation90AtScale2",
         [](Scene& s) { s.gui(sprite(s.pair, 20, 20, 2, 2, 90)); },
         {{20, 18, 0xff0000}, {21, 19, 0xff0000}, {20, 16, 0x0000ff}, {21, 17, 0x0000ff}, {20, 20, 0}},
         0x0000ff, 4},
        {"NegativeXScaleMirrors",
         [](Scene& s) { s.gui(sprite(s.pair, 30, 30, -1, 1)); },
         {{29, 30, 0xff0000}, {28, 30, 0x0000ff}, {30, 30, 0}},
         0xff0000, 1},
        {"TintMultiplies",
         [](Scene& s) {
             // White times the tint gives the tint itself, 255, 128, 0 or 0xff8000. The grey
             // sprite shows that both factors count: 128 * 255 / 255 stays 0x80 in red and blue,
             // and green becomes 0.
             auto d = sprite(s.white, 10, 10);
             d.color = rt::make_color_rgb(255, 128, 0);
             s.gui(d);
             auto g = sprite(s.grey, 20, 10);
             g.color = rt::make_color_rgb(255, 0, 255);
             s.gui(g);
         },
         {{10, 10, 0xff8000}, {13, 13, 0xff8000}, {20, 10, 0x800080}}},
        {"AlphaBlendsOverTheBackground",
         [](Scene& s) {
             auto d = sprite(s.white, 10, 10);
             // Half of 255 is 127.5, and the probe expects 0x80, so the blend has to round up here
             // rather than truncate.
             d.alpha = 0.5;
             s.gui(d);
         },
         {{10, 10, 0x808080}, {9, 9, 0}}},
        {"AddBlendAddsColour",
         [](Scene& s) {
             // Red adds up to 200 + 100 = 300 and must stop at 255 instead of wrapping to 44.
             // Green is 0 + 50 = 0x32, and the untouched background stays 200 = 0xc8.
             s.list.background = rt::make_color_rgb(200, 0, 0);
             // The blend mode is an entry in the list, so it applies to what is queued after it
             // and has to come before the sprite.
             s.gui(rt::SetBlend{rt::Blend::Add});
             auto d = sprite(s.white, 10, 10);
             d.color = rt::make_color_rgb(100, 50, 0);
             s.gui(d);
             s.gui(rt::SetBlend{rt::Blend::Normal});
         },
         {{10, 10, 0xff3200}, {9, 9, 0xc80000}}},
        {"PartDrawsTheChosenPixelsAtItsTopLeft",
         [](Scene& s) {
             auto d = sprite(s.quads, 40, 40);
             // The part starts at (2, 2) inside the sprite, which is the white quadrant. It lands
             // at (40, 40) and not at (42, 42), because the source offset does not shift the
             // destination.
             d.left = 2;
             d.top = 2;
             d.w = 2;
             d.h = 2;
             s.gui(d);
         },
         {{40, 40, 0xffffff}, {41, 41, 0xffffff}, {42, 40, 0}, {39, 40, 0}},
         0xffffff, 4},
        {"FramesWrapAround",
         [](Scene& s) {
             rt::Sprite sp;
             sp.name = "two";
             sp.frames = 2;
             sp.w = sp.h = 1;
             sp.images = {solid(1, 1, kRed), solid(1, 1, kBlue)};
             int spr = s.sprites.add(sp);
             auto d = sprite(spr, 5, 5);
             // Frame 3 of 2 wraps to 3 - 2 = 1, the blue image.
             d.frame = 3;
             s.gui(d);
             d.x = 6;
             // A negative frame wraps upwards: -2 + 2 = 0, the red image. A plain C++ remainder
             // would give a negative index for odd negative frames.
             d.frame = -2;
             s.gui(d);
         },
         {{5, 5, 0x0000ff}, {6, 5, 0xff0000}}},
        {"ViewTransformScalesWorldByTwo",
         [](Scene& s) {
             // A 320 x 240 piece of the world starting at (100, 50) fills the 640 x 480 port, so
             // the scale is 2. World x 105 becomes (105 - 100) * 2 = 10, and the sprite at 110
             // covers 20 to 27.
             s.list.view = {100, 50, 320, 240, 0, 0, 640, 480, 0};
             // Corners are inclusive, so equal corners still cover one unit, which becomes 2 x 2 =
             // 4 canvas pixels.
             s.world(rt::DrawRect{105, 55, 105, 55, rt::c_white, 1});  // one world pixel
             s.world(sprite(s.block, 110, 60));
         },
         {{10, 10, 0xffffff}, {11, 11, 0xffffff}, {12, 10, 0}, {9, 10, 0}, {20, 20, 0xff0000}, {27, 27, 0xff0000},
          {28, 28, 0}},
         0xffffff, 4},
        {"WorldIsClippedToThePortGuiIsNot",
         [](Scene& s) {
             // The port covers only the top left 320 x 240 of the canvas at scale 1. The oversized
             // white rectangle must therefore leave exactly 320 * 240 = 76800 pixels, while the
             // GUI rectangle lies wholly outside the port and must still appear.
             s.list.view = {0, 0, 320, 240, 0, 0, 320, 240, 0};
             s.world(rt::DrawRect{0, 0, 1000, 1000, rt::c_white, 1});
             s.gui(rt::DrawRect{600, 400, 639, 479, rt::c_red, 1});
         },
         {{319, 239, 0xffffff}, {320, 100, 0}, {100, 240, 0}, {639, 479, 0xff0000}},
         0xffffff, 320 * 240},
        {"RectangleCornersAreInclusive",
         [](Scene& s) { s.gui(rt::DrawRect{10, 10, 14, 12, rt::c_white, 1}); },
         {{10, 10, 0xffffff}, {14, 12, 0xffffff}, {15, 12, 0}, {14, 13, 0}},
         0xffffff, 15},
        {"RectangleOutlineIsOneUnitWide",
         [](Scene& s) { s.gui(rt::DrawRect{10, 10, 14, 14, rt::c_white, 1, true}); },
         {{10, 10, 0xffffff}, {14, 14, 0xffffff}, {12, 10, 0xffffff}, {11, 11, 0}, {12, 12, 0}, {15, 15, 0}},
         0xffffff, 16},
        {"RoundedRectangleCutsItsCorners",
         [](Scene& s) { s.gui(rt::DrawRect{10, 10, 29, 29, rt::c_white, 1, false, 6, 6}); },
         {{10, 10, 0}, {29, 29, 0}, {20, 10, 0xffffff}, {10, 20, 0xffffff}, {20, 20, 0xffffff}, {12, 12, 0xffffff}}},
        {"LineWidthOneCoversItsEndPoints",
         [](Scene& s) { s.gui(rt::DrawLine{10, 20, 20, 20, 1, rt::c_white, 1}); },
         {{10, 20, 0xffffff}, {20, 20, 0xffffff}, {15, 19, 0}, {15, 21, 0}, {21, 20, 0}},
         0xffffff, 11},
        {"LineWidthThree",
         [](Scene& s) { s.gui(rt::DrawLine{10, 20, 10, 30, 3, rt::c_white, 1}); },
         {{9, 25, 0xffffff}, {11, 25, 0xffffff}, {8, 25, 0}, {12, 25, 0}}},
        {"FilledCircle",
         [](Scene& s) { s.gui(rt::DrawCircle{50, 50, 3, rt::c_white, 1, false}); },
         {{50, 50, 0xffffff}, {53, 50, 0xffffff}, {47, 50, 0xffffff}, {50, 53, 0xffffff}, {54, 50, 0}, {53, 53, 0}}},
        {"OutlineCircleIsARing",
         [](Scene& s) { s.gui(rt::DrawCircle{50, 50, 5, rt::c_white, 1, true}); },
         {{50, 50, 0}, {52, 50, 0}, {55, 50, 0xffffff}, {45, 50, 0xffffff}, {50, 45, 0xffffff}, {56, 50, 0}}},
        {"Triangle",
         [](Scene& s) { s.gui(rt::DrawTriangle{10, 10, 20, 10, 10, 20, rt::c_white, 1}); },
         {{10, 10, 0xffffff}, {12, 12, 0xffffff}, {18, 18, 0}, {9, 10, 0}}},
        {"SurfaceDrawnAtScale2",
         [](Scene& s) {
             // The position in this vector is the surface's index, used by SurfaceTarget and
             // DrawSurface.
             s.list.surfaces.push_back({8, 8, true});
             s.gui(rt::SurfaceTarget{0});
             // Clearing to alpha 0 keeps the area outside the small rectangle transparent, so it
             // adds nothing when the surface is drawn.
             s.gui(rt::SurfaceClear{rt::c_black, 0});
             // The inclusive corners give 4 x 4 = 16 pixels. Drawn at scale 2 they cover 8 x 8 =
             // 64, from 100 to 107.
             s.gui(rt::DrawRect{0, 0, 3, 3, rt::c_white, 1});  // surface pixels, no transform
             // Target -1 is the screen. Without it the next draw would still go to surface 0.
             s.gui(rt::SurfaceTarget{-1});
             s.world(rt::DrawSurface{0, 100, 100, 2, 2, 0, rt::c_white, 1});
         },
         {{100, 100, 0xffffff}, {107, 107, 0xffffff}, {108, 108, 0}, {99, 100, 0}},
         0xffffff, 64},
    };
    return cases;
}

// The parameter is an index into rasterCases() rather than the case itself.
class Raster : public ::testing::TestWithParam<size_t> {};

TEST_P(Raster, Case) {
    const RasterCase& c = rasterCases()[GetParam()];
    // Each case gets a fresh scene, so views, blend modes and surfaces cannot leak from one to the
    // next.
    Scene s;
    c.draw(s);
    s.render();
    // These are fatal checks because the probes below index the canvas by position and rely on its
    // size.
    ASSERT_EQ(s.canvas.w, 640);
    ASSERT_EQ(s.canvas.h, 480);
    for (const Probe& p : c.probes)
        EXPECT_EQ(s.at(p.x, p.y), p.rgb) << "pixel (" << p.x << ", " << p.y << ")";
    if (c.countPixels >= 0) {
        EXPECT_EQ(s.count(c.countColour), c.countPixels) << "pixels of colour " << std::hex << c.countColour;
    }
}

// Range excludes its end, so the indices run from 0 to size() - 1.
INSTANTIATE_TEST_SUITE_P(Render, Raster, ::testing::Range<size_t>(0, rasterCases().size()),
                         [](const ::testing::TestParamInfo<size_t>& p) { return rasterCases()[p.param].name; });

TEST(Render, SubtractCutsAlphaOutOfADarknessSurface) {
    Scene s;
    s.list.background = rt::c_white;
    s.list.surfaces.push_back({64, 64, true});
    s.gui(rt::SurfaceTarget{0});
    // The surface starts as opaque black, the darkness that the sprites then cut holes into.
    s.gui(rt::SurfaceClear{rt::c_black, 1});
    // Subtract lowers the target's alpha by the source's share and leaves its colour alone.
    s.gui(rt::SetBlend{rt::Blend::Subtract});
    s.gui(sprite(s.white, 10, 10));  // full cut
    auto half = sprite(s.white, 30, 30);
    half.alpha = 0.25;
    s.gui(half);
    s.gui(rt::SetBlend{rt::Blend::Normal});
    s.gui(rt::SurfaceTarget{-1});
    // The surface goes back over the white background with normal blending, so its remaining alpha
    // decides how much white shows through.
    s.gui(rt::DrawSurface{0, 0, 0, 1, 1, 0, rt::c_white, 1});
    s.render();

    const rt::Image* dark = s.renderer.surfacePixels(0);
    ASSERT_NE(dark, nullptr);
    EXPECT_EQ(dark->alpha(11, 11), 0);
    EXPECT_EQ(dark->alpha(0, 0), 255);
    // 255 * 0.75 = 191.25, with one step of tolerance for rounding.
    EXPECT_NEAR(dark->alpha(31, 31), 191, 1);  // keeps (1 - 0.25) of its opacity
    EXPECT_EQ(rgbOf(dark->at(31, 31)), 0u);     // and stays black
    // The hole shows the white room; the rest stays dark.
    EXPECT_EQ(s.at(11, 11), 0xffffffu);
    EXPECT_EQ(s.at(0, 0), 0u);
    // Black at alpha 191 leaves 255 - 191 = 64 of the white. The mask picks the blue byte of the
    // 0xRRGGBB value.
    EXPECT_NEAR(int(s.at(31, 31) & 255), 64, 1);
}

// A full subtract and a clear to alpha 0 would both make a surface transparent. On the screen
// neither may lower the alpha byte. The loop uses a fatal check so that a failure reports one
// pixel instead of up to 307200.
TEST(Render, ScreenStaysOpaque) {
    Scene s;
    s.gui(rt::SetBlend{rt::Blend::Subtract});
    s.gui(sprite(s.white, 0, 0));
    s.gui(rt::SurfaceClear{rt::c_red, 0});
    s.render();
    for (uint32_t p : s.canvas.pixels) ASSERT_EQ(p >> 24, 255u);
}

TEST(Render, SurfacesKeepTheirPixelsUntilFreed) {
    Scene s;
    s.list.surfaces.push_back({4, 4, true});
    s.gui(rt::SurfaceTarget{0});
    s.gui(rt::SurfaceClear{rt::c_blue, 1});
    s.gui(rt::SurfaceTarget{-1});
    s.render();
    ASSERT_NE(s.renderer.surfacePixels(0), nullptr);
    // Clearing drops the queued operations but keeps the surfaces entry, which the code below
    // still indexes. The second frame never draws into the surface, so blue can only come from
    // pixels kept by the renderer.
    s.list.clear();
    s.gui(rt::DrawSurface{0, 0, 0, 1, 1, 0, rt::c_white, 1});
    s.render();  // a later frame still sees them
    EXPECT_EQ(s.at(3, 3), 0x0000ffu);
    s.list.clear();
    // Marking the surface dead takes effect at the next render, after which the renderer has no
    // pixels for it.
    s.list.surfaces[0].alive = false;
    s.render();
    EXPECT_EQ(s.renderer.surfacePixels(0), nullptr);
}

TEST(Render, SpritesWithoutImagesDrawTheirStandIn) {
    rt::SpriteStore store;
    std::string error;
    rt::Sprite sp;
    sp.name = "spr_heart";
    sp.w = sp.h = 16;
    sp.look = "heart";
    store.add(sp);
    store.get(0).images.clear();  // as after a manifest without makeStandIns
    rt::FontStore fonts;
    rt::Renderer r(store, fonts);
    rt::DrawList list;
    list.push(rt::Space::Gui, sprite(0, 0, 0));
    rt::Image canvas;
    r.render(list, canvas);
    int red = 0;
    for (uint32_t p : canvas.pixels) red += (p & 255) > 150 && (p >> 8 & 255) < 80;
    EXPECT_GT(red, 60);
}

// ---- text

struct UnifontScene : Scene {
    rt::sdl::SdlGlyphSource glyphs;
    UnifontScene() {
        rt::FontInfo f;
        // This is the number that the text() calls pass as their font.
        f.number = 1;
        f.name = "fnt_test";
        f.file = rt::sdl::kUnifontPath;
        f.size = 16;
        fonts.add(f);
        std::string error;
        // A constructor cannot use the fatal ASSERT macros, since they return from the function,
        // so a failed open is recorded and the test carries on.
        EXPECT_TRUE(fonts.open(&glyphs, error)) << error;
    }
    // The ink columns of the canvas in the row band [y0, y1).
    std::vector<int> inkColumns(int y0, int y1) const {
        std::vector<int> cols;
        for (int x = 0; x < canvas.w; ++x)
            for (int y = y0; y < y1; ++y)
                if (canvas.at(x, y) & 0xffffff) {
                    // Leaving the inner loop here lists each column once, and the outer loop keeps
                    // the list in ascending order. Callers use front() and back() as the ink's
                    // left and right edges. This needs a black background.
                    cols.push_back(x);
                    break;
                }
        return cols;
    }
};

rt::DrawText text(int font, double x, double y, std::string s) {
    rt::DrawText t;
    t.font = font;
    t.x = x;
    t.y = y;
    t.text = std::move(s);
    return t;
}

TEST(RenderText, PenAdvanceEqualsFontStoreAdvance) {
    // Two narrow and two wide characters, because Unifont cells are 8 or 16 pixels across.
    for (char32_t c : {U'A', U'W', U'\u4F60', U'\u3002'}) {
        UnifontScene one, two;
        std::u32string s1(1, c), s2(2, c);
        one.gui(text(1, 100, 100, rt::utf8_encode(s1)));
        two.gui(text(1, 100, 100, rt::utf8_encode(s2)));
        one.render();
        two.render();
        int adv = one.fonts.advance(1, c);
        EXPECT_EQ(adv, (c < 0x1000 ? 8 : 16)) << "U+" << std::hex << uint32_t(c);
        // The second copy is the first shifted right by the advance.
        for (int y = 96; y < 124; ++y)
            for (int x = 100; x < 140; ++x) {
                // Starting at 100 + adv in the second canvas skips its first glyph, so what is
                // compared is the second glyph against the lone one. The rows reach beyond the
                // 16-pixel line to catch ink above or below it.
                uint32_t a = one.canvas.at(x, y) & 0xffffff, b = two.canvas.at(x + adv, y) & 0xffffff;
                ASSERT_EQ(a, b) << "U+" << std::hex << uint32_t(c) << " at " << x << "," << y;
            }
        int w = two.fonts.textWidth(1, rt::utf8_encode(s2));
        EXPECT_EQ(w, 2 * adv);
        auto cols = two.inkColumns(100, 116);
        ASSERT_FALSE(cols.empty());
        EXPECT_GE(cols.front(), 100);
        EXPECT_LT(cols.back(), 100 + w);
    }
}

TEST(RenderText, AlignmentLinesAndScale) {
    UnifontScene s;
    EXPECT_EQ(s.fonts.lineHeight(1), 16);
    // The # starts a new line, giving one line of 2 characters and one of 4. At 8 pixels each they
    // are 16 and 32 wide, and each is aligned right against x 320 on its own.
    auto t = text(1, 320, 100, "AB#CDEF");
    t.halign = rt::HAlign::Right;
    s.gui(t);
    auto big = text(1, 10, 300, "H");
    big.xscale = big.yscale = 2;
    s.gui(big);
    s.render();
    auto row1 = s.inkColumns(100, 116), row2 = s.inkColumns(116, 132);
    ASSERT_FALSE(row1.empty());
    ASSERT_FALSE(row2.empty());
    EXPECT_LT(row1.back(), 320);
    EXPECT_GE(row1.front(), 320 - 16);
    EXPECT_LT(row2.back(), 320);
    EXPECT_GE(row2.front(), 320 - 32);
    // The C occupies 288 to 295, so its ink has to begin before 320 - 24 = 296.
    EXPECT_LT(row2.front(), 320 - 24);  // the wider line starts further left
    // At scale 2 every ink pixel is a 2 x 2 block.
    auto cols = s.inkColumns(300, 332);
    ASSERT_FALSE(cols.empty());
    EXPECT_GE(cols.front(), 10);
    EXPECT_LT(cols.back(), 10 + 16);
    // Every inked source column becomes two canvas columns, so an odd count would mean uneven
    // scaling.
    EXPECT_EQ(cols.size() % 2, 0u);
}

TEST(RenderText, WorldTextAtHalfScaleKeepsFullDetail) {
    // In a 320 x 240 view a half-scale glyph is drawn with port pixels, so it
    // looks the same as a scale-1 glyph in GUI space.
    UnifontScene w, g;
    // The view doubles everything, so text scale 0.5 * 2 = 1 and position 50 * 2 = 100 match the
    // GUI text exactly.
    w.list.view = {0, 0, 320, 240, 0, 0, 640, 480, 0};
    auto t = text(1, 50, 50, "Q");
    t.xscale = t.yscale = 0.5;
    w.world(t);
    g.gui(text(1, 100, 100, "Q"));
    w.render();
    g.render();
    for (int y = 100; y < 116; ++y)
        for (int x = 100; x < 108; ++x) ASSERT_EQ(w.at(x, y), g.at(x, y)) << x << "," << y;
    // Two blank canvases would also compare equal, so this makes sure that a glyph was drawn.
    EXPECT_GT(g.count(0xffffff), 10);
}

TEST(RenderText, ColourAlphaAndLiteralHash) {
    UnifontScene s;
    auto t = text(1, 10, 10, "#");
    // Without this flag a # breaks the line, as in the alignment test, and nothing would be drawn.
    t.literal = true;
    t.color = rt::c_yellow;
    s.gui(t);
    s.render();
    EXPECT_GT(s.count(0xffff00), 5);  // the hash itself is drawn
}

TEST(Render, ManyScaledSpritesWithAlpha) {
    Scene s;
    s.list.view = {0, 0, 320, 240, 0, 0, 640, 480, 0};
    for (int i = 0; i < 300; ++i) {
        // The multipliers scatter the sprites in a fixed, repeatable pattern. Each block is 4 * 4
        // = 16 world units wide, or 32 canvas pixels after the view's doubling, and some run past
        // the edges.
        auto d = sprite(s.block, (i * 37) % 320, (i * 53) % 240, 4, 4);
        // Every third sprite is translucent. Over black it gives about 153 of red, which does not
        // count as 0xff0000 below.
        d.alpha = (i % 3) ? 1.0 : 0.6;
        s.world(d);
    }
    s.render();
    // One opaque block alone covers 32 * 32 = 1024 pixels, so this is a loose lower bound.
    EXPECT_GT(s.count(0xff0000), 1000);
}

}  // namespace
