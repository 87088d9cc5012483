// The game's pictures: one palette and rows of pixels, in data/art/*.art.
//
//   data/art/palette.art, the one palette: lines "C R,G,B" give the colour
//   code C (one printable ASCII character other than blank, '.' and '#').
//   '.' is always transparent.
//
//   Every other data/art/*.art holds pictures of one family:
//     picture spr_NAME [scale=N]
//     <rows of frame 0: every row the same length, one character a pixel>
//     --
//     <rows of frame 1>
//     end
//   Each character is an N x N block (N = 1 by default). The frames, and the
//   row length and row count times N, must match the sprite's manifest entry
//   (FRAMES, W, H). Lines starting with '#' are comments (between pictures).
//
// Every error names "FILE:LINE: what is wrong".
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "runtime/assets.h"

namespace rt {

class Palette {
public:
    // Reads a palette file; false with `error` set to "FILE:LINE: ...".
    bool load(const std::string& path, std::string& error);
    // Colour codes are single ASCII characters; '.' is transparent.
    bool has(char code) const;
    uint32_t colour(char code) const { return colours_[size_t(static_cast<unsigned char>(code))]; }
    void set(char code, uint8_t r, uint8_t g, uint8_t b);  // for tests
    int count() const;

private:
    std::array<uint32_t, 128> colours_{};
    std::array<bool, 128> known_{};
};

// Reads one art file with the palette and gives each sprite it pictures its
// frames (and, for a precise sprite, the mask of its opaque pixels).
bool load_art_file(const std::string& path, const Palette& palette, SpriteStore& sprites, std::string& error);

// FOLDER/palette.art, then every other FOLDER/*.art in name order. A missing
// folder is no error: every sprite keeps its stand-in.
bool load_art_folder(const std::string& folder, SpriteStore& sprites, std::string& error);

}  // namespace rt
