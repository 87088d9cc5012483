// qm_contact_sheet OUT.png: every sprite of the game, its first frames side
// by side and its name under them, on one sheet, to review the whole set of
// pictures at once. A sprite still drawn as a stand-in has its name in orange.
// Small pictures are shown doubled, as the overworld shows them; very wide
// ones halved. Exits 1, naming file and line, when a picture does not load.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "app/setup.h"
#include "platform/sdl/sdl_assets.h"
#include "runtime/assets.h"

namespace {

constexpr int kMaxFrames = 4;
constexpr int kSheetWidth = 1600;
constexpr int kGap = 8;
constexpr int kLabel = 18;
constexpr uint32_t kBackground = 0xff302020u;  // dark blue-grey
constexpr uint32_t kCell = 0xff483838u;
constexpr uint32_t kPictured = 0xffffffffu;
constexpr uint32_t kStandIn = 0xff2090ffu;     // orange

// Works on the three low bytes one at a time, with `a` out of 255, and gives an opaque pixel
// whatever the inputs' top bytes hold. A white source at a = 128 over a background byte of 48
// gives (255 * 128 + 48 * 127) / 255 = 151.
uint32_t blend(uint32_t dst, uint32_t src, unsigned a) {
    uint32_t out = 0xff000000u;
    for (int sh = 0; sh < 24; sh += 8) {
        unsigned d = (dst >> sh) & 0xffu, s = (src >> sh) & 0xffu;
        out |= ((s * a + d * (255 - a)) / 255) << sh;
    }
    return out;
}

// Clipped on all four sides, since a cell wider than the sheet runs past its right edge.
void fill(rt::Image& img, int x0, int y0, int w, int h, uint32_t c) {
    for (int y = std::max(0, y0); y < std::min(img.h, y0 + h); ++y)
        for (int x = std::max(0, x0); x < std::min(img.w, x0 + w); ++x) img.pixels[size_t(y * img.w + x)] = c;
}

// Draws `src` at (x0, y0), `zoom` > 0 magnifies, < 0 shrinks by -zoom.
void blit(rt::Image& dst, const rt::Image& src, int x0, int y0, int zoom) {
    // At least one of the two factors is 1, and the integer division below picks the source pixel:
    // at zoom 2, target columns 0 and 1 both read source column 0; at zoom -2, target column 1
    // reads source column 2.
    int mul = zoom > 0 ? zoom : 1, div = zoom < 0 ? -zoom : 1;
    for (int y = 0; y < src.h * mul / div; ++y)
        for (int x = 0; x < src.w * mul / div; ++x) {
            int dx = x0 + x, dy = y0 + y;
            if (dx < 0 || dy < 0 || dx >= dst.w || dy >= dst.h) continue;
            uint32_t p = src.at(x * div / mul, y * div / mul);
            uint32_t& d = dst.pixels[size_t(dy * dst.w + dx)];
            d = blend(d, p, p >> 24);
        }
}

struct Labeller {
    rt::sdl::SdlGlyphSource glyphs;
    bool ok = false;
    Labeller() {
        std::string error;
        ok = glyphs.open(rt::sdl::kUnifontPath, 16, error);
        if (!ok) std::fprintf(stderr, "qm_contact_sheet: %s; names are left out\n", error.c_str());
    }
    // Counts 8 pixels for each byte without asking the font, while draw moves on by each glyph's
    // own advance. Without a font it is 0, and the pictures alone set the cell's width.
    int width(const std::string& text) { return ok ? int(text.size()) * 8 : 0; }
    void draw(rt::Image& img, const std::string& text, int x, int y, uint32_t colour) {
        if (!ok) return;
        for (char c : text) {
            // Each byte is taken as one code point; going through unsigned char keeps a negative
            // char from turning into a huge one.
            rt::Glyph g = glyphs.render(0, char32_t(static_cast<unsigned char>(c)));
            for (int gy = 0; gy < g.image.h; ++gy)
                for (int gx = 0; gx < g.image.w; ++gx) {
                    int px = x + g.xoff + gx, py = y + g.yoff + gy;
                    if (px < 0 || py < 0 || px >= img.w || py >= img.h) continue;
                    uint32_t& d = img.pixels[size_t(py * img.w + px)];
                    d = blend(d, colour, g.image.alpha(gx, gy));
                }
            x += g.advance;
        }
    }
};

struct Cell {
    const rt::Sprite* sprite;
    int zoom, frames, w, h, x = 0, y = 0;
};

int zoomFor(const rt::Sprite& s) {
    // Both sides must be within 64 to be doubled, while the width alone decides on halving: 64x64
    // is doubled, 65x20 stays as it is and 321x20 is halved.
    if (s.w <= 64 && s.h <= 64) return 2;
    if (s.w > 320) return -2;
    return 1;
}

std::string labelOf(const rt::Sprite& s) {
    return s.name + (s.frames > 1 ? " x" + std::to_string(s.frames) : "");
}

// Places the cells in rows across the sheet; returns the sheet's height.
int layout(std::vector<Cell>& cells) {
    int x = kGap, y = kGap, rowH = 0;
    for (Cell& c : cells) {
        // The second test keeps a cell too wide for any row from leaving an empty row above it.
        // With x = 1500, a cell of 92 still fits (1500 + 92 + 8 = 1600) and one of 93 wraps.
        if (x + c.w + kGap > kSheetWidth && x > kGap) {
            x = kGap;
            y += rowH + kGap;
            rowH = 0;
        }
        c.x = x;
        c.y = y;
        x += c.w + kGap;
        rowH = std::max(rowH, c.h);
    }
    return y + rowH + kGap;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 || std::string(argv[1]).rfind('-', 0) == 0) {
        std::fprintf(stderr, "usage: qm_contact_sheet OUT.png\n"
                             "  writes every sprite's first frames, named, into one PNG\n");
        return 2;
    }
    rt::SpriteStore sprites;
    std::string error;
    if (!qm::load_sprites(sprites, qm::data_dir(), error)) {
        std::fprintf(stderr, "qm_contact_sheet: %s\n", error.c_str());
        return 1;
    }
    Labeller labels;
    std::vector<Cell> cells;
    int pictured = 0;
    for (int i = 0; i < sprites.count(); ++i) {
        const rt::Sprite& s = sprites.get(i);
        pictured += !s.picturedAt.empty();
        Cell c{&s, zoomFor(s), std::min(s.frames, kMaxFrames), 0, 0};
        int fw = c.zoom > 0 ? s.w * c.zoom : s.w / -c.zoom, fh = c.zoom > 0 ? s.h * c.zoom : s.h / -c.zoom;
        // Frames lie 2 pixels apart, with no gap after the last, and have 2 pixels of margin on
        // each side: three frames of 40 need 3 * 42 - 2 + 4 = 128, unless the label is wider.
        c.w = std::max(c.frames * (fw + 2) - 2, labels.width(labelOf(s))) + 4;
        c.h = fh + 4 + kLabel;
        cells.push_back(c);
    }
    rt::Image sheet;
    sheet.w = kSheetWidth;
    // layout also fills in each cell's x and y, so it must run before the cells are drawn as well
    // as before the pixels are allocated.
    sheet.h = layout(cells);
    sheet.pixels.assign(size_t(sheet.w) * size_t(sheet.h), kBackground);
    for (const Cell& c : cells) {
        const rt::Sprite& s = *c.sprite;
        fill(sheet, c.x, c.y, c.w, c.h, kCell);
        int fw = c.zoom > 0 ? s.w * c.zoom : s.w / -c.zoom;
        for (int f = 0; f < c.frames; ++f) blit(sheet, s.images[size_t(f)], c.x + 2 + f * (fw + 2), c.y + 2, c.zoom);
        labels.draw(sheet, labelOf(s), c.x + 2, c.y + c.h - kLabel, s.picturedAt.empty() ? kStandIn : kPictured);
    }
    if (!rt::sdl::save_png(sheet, argv[1], &error)) {
        std::fprintf(stderr, "qm_contact_sheet: %s\n", error.c_str());
        return 1;
    }
    std::printf("qm_contact_sheet: %d sprites (%d pictured, %d stand-ins) written to %s\n", sprites.count(), pictured,
                sprites.count() - pictured, argv[1]);
    return 0;
}
