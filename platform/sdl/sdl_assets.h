// The SDL platform's asset services: glyphs from a font file through SDL_ttf
// (GNU Unifont by default), screenshots in and out through SDL_image. None of them needs a window, so headless runs measure,
// draw and save text and images exactly as windowed runs do.
#pragma once

#include <string>
#include <vector>

#include "runtime/assets.h"

namespace rt::sdl {

// The font the game's fonts list names; Debian's package fonts-unifont.
inline constexpr const char* kUnifontPath = "/usr/share/fonts/opentype/unifont/unifont.otf";

class SdlGlyphSource : public GlyphSource {
public:
    SdlGlyphSource();
    ~SdlGlyphSource() override;
    SdlGlyphSource(const SdlGlyphSource&) = delete;
    SdlGlyphSource& operator=(const SdlGlyphSource&) = delete;

    // A missing file is reported with its path and, for Unifont, the Debian
    // package that ships it.
    bool open(const std::string& file, int pixelSize, std::string& error) override;
    // White glyph pixels with coverage in alpha, trimmed to the ink; a code
    // point the face lacks gets a hollow box (advance 8, or 16 when wide).
    Glyph render(int face, char32_t c) override;
    int lineHeight(int face) override;

private:
    std::vector<void*> faces_;  // TTF_Font*
    bool ttfUp_ = false;
};

// Reads a PNG (or any image SDL_image reads) as straight RGBA; the tests
// compare screens with pictures saved before.
bool load_png(const std::string& path, Image& out, std::string& error);

// Writes the image as a PNG (alpha kept); false with `error` set on failure.
bool save_png(const Image& img, const std::string& path, std::string* error = nullptr);

}  // namespace rt::sdl
