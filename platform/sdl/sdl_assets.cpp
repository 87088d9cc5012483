/*
 * Turns font files into glyph bitmaps through SDL_ttf and moves pictures between image files and
 * pixel arrays through SDL_image. open() appends a face to a list, and the position in that list
 * is the face number that render() and lineHeight() take. Surfaces are converted to RGBA32, which
 * puts the bytes in memory as R, G, B, A on any machine, then copied out and freed, so the results
 * own their pixels.
 */
#include "platform/sdl/sdl_assets.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

namespace rt::sdl {


namespace {

TTF_Font* font(void* p) { return static_cast<TTF_Font*>(p); }

// Unicode blocks of East Asian characters that fill two cells, such as Hangul, CJK ideographs and
// fullwidth forms.
bool wide(char32_t c) {
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

// Line height 16 gives a narrow box of 6 x 12 pixels at offset (1, 2) with advance 8, a wide one
// 14 x 12 with advance 16. The minimum height of 4 keeps the box drawable for tiny fonts.
Glyph boxGlyph(char32_t c, int lineHeight) {
    Glyph g;
    g.advance = wide(c) ? 16 : 8;
    int w = g.advance - 2, h = std::max(4, lineHeight - 4);
    g.xoff = 1;
    g.yoff = 2;
    g.image.w = w;
    g.image.h = h;
    g.image.pixels.assign(size_t(w) * size_t(h), 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (x == 0 || y == 0 || x == w - 1 || y == h - 1) g.image.pixels[size_t(y * w + x)] = 0xffffffffu;
    return g;
}

}  // namespace

SdlGlyphSource::SdlGlyphSource() = default;

SdlGlyphSource::~SdlGlyphSource() {
    // Fonts have to be closed while SDL_ttf is still running.
    for (void* f : faces_) TTF_CloseFont(font(f));
    if (ttfUp_) TTF_Quit();
}

// A face is appended only after everything worked, so a failed call leaves the numbers of earlier
// faces as they were.
bool SdlGlyphSource::open(const std::string& file, int pixelSize, std::string& error) {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) {
        error = "font file " + file + " not found";
        if (file.find("unifont") != std::string::npos)
            error += " (GNU Unifont: install the Debian package fonts-unifont)";
        return false;
    }
    if (!ttfUp_) {
        if (TTF_Init() != 0) {
            error = std::string("SDL_ttf cannot start: ") + TTF_GetError();
            return false;
        }
        ttfUp_ = true;
    }
    TTF_Font* f = TTF_OpenFont(file.c_str(), pixelSize);
    if (!f) {
        error = "cannot open font " + file + ": " + TTF_GetError();
        return false;
    }
    TTF_SetFontHinting(f, TTF_HINTING_MONO);
    faces_.push_back(f);
    return true;
}

int SdlGlyphSource::lineHeight(int face) {
    // The same 16 sizes the box that render() draws for an unknown face number.
    if (face < 0 || size_t(face) >= faces_.size()) return 16;
    return TTF_FontHeight(font(faces_[size_t(face)]));
}

Glyph SdlGlyphSource::render(int face, char32_t c) {
    Glyph g;
    if (face < 0 || size_t(face) >= faces_.size()) return boxGlyph(c, 16);
    TTF_Font* f = font(faces_[size_t(face)]);
    if (c < 32 || c == 0x7f) return g;  // control characters take no room
    if (c > 0x10FFFF || !TTF_GlyphIsProvided32(f, Uint32(c))) return boxGlyph(c, TTF_FontHeight(f));
    int minx, maxx, miny, maxy, adv;
    if (TTF_GlyphMetrics32(f, Uint32(c), &minx, &maxx, &miny, &maxy, &adv) != 0) return boxGlyph(c, TTF_FontHeight(f));
    // Set before drawing, so a glyph whose surface fails still moves the pen.
    g.advance = adv;
    SDL_Surface* s = TTF_RenderGlyph32_Blended(f, Uint32(c), SDL_Color{255, 255, 255, 255});
    if (!s) return g;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    if (!rgba) return g;
    SDL_LockSurface(rgba);
    // The surface starts at the pen, at the top of the line; keep only the ink.
    int x0 = rgba->w, y0 = rgba->h, x1 = -1, y1 = -1;
    auto alphaAt = [&](int x, int y) {
        // Rows are pitch bytes apart, which may be more than w * 4.
        const Uint8* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
        return row[x * 4 + 3];
    };
    for (int y = 0; y < rgba->h; ++y)
        for (int x = 0; x < rgba->w; ++x)
            if (alphaAt(x, y)) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
    // x1 is still -1 when no pixel had ink, as for a space: the image stays empty and the advance
    // counts. Ink in columns 2 to 6 gives xoff 2 and width 5.
    if (x1 >= 0) {
        g.xoff = x0;
        g.yoff = y0;
        g.image.w = x1 - x0 + 1;
        g.image.h = y1 - y0 + 1;
        g.image.pixels.resize(size_t(g.image.w) * size_t(g.image.h));
        for (int y = 0; y < g.image.h; ++y)
            for (int x = 0; x < g.image.w; ++x)
                g.image.pixels[size_t(y * g.image.w + x)] = 0x00ffffffu | uint32_t(alphaAt(x0 + x, y0 + y)) << 24;
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return g;
}

// `out` is left untouched until the file is both decoded and converted.
bool load_png(const std::string& path, Image& out, std::string& error) {
    SDL_Surface* s = IMG_Load(path.c_str());
    if (!s) {
        error = std::string("cannot read image: ") + IMG_GetError();
        return false;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    if (!rgba) {
        error = std::string("cannot convert image: ") + SDL_GetError();
        return false;
    }
    SDL_LockSurface(rgba);
    out.w = rgba->w;
    out.h = rgba->h;
    out.pixels.resize(size_t(out.w) * size_t(out.h));
    for (int y = 0; y < out.h; ++y)
        std::memcpy(&out.pixels[size_t(y) * size_t(out.w)], static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch,
                    size_t(out.w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return true;
}

bool save_png(const Image& img, const std::string& path, std::string* error) {
    // A buffer shorter than w * h would make SDL read past its end; a longer one is accepted.
    if (img.w <= 0 || img.h <= 0 || img.pixels.size() < size_t(img.w) * size_t(img.h)) {
        if (error) *error = "empty image";
        return false;
    }
    // The surface borrows the pixels of `img`, and freeing it leaves them alone. Saving just reads
    // them, hence the const_cast.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(img.pixels.data()), img.w, img.h, 32,
                                                        img.w * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        if (error) *error = SDL_GetError();
        return false;
    }
    int rc = IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    if (rc != 0) {
        if (error) *error = std::string("cannot write ") + path + ": " + IMG_GetError();
        return false;
    }
    return true;
}

}  // namespace rt::sdl
