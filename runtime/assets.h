// Sprites, fonts and sounds as the runtime knows them. The manifests in
// data/ list every asset; a sprite's pixels come from its picture in
// data/art (runtime/art.h), a sound's from its file; an asset without one
// gets a generated stand-in of the same size, origin and mask.
//
// Manifest formats. One entry a line; blank lines and lines whose first
// non-blank character is "#" are skipped; fields are separated by blanks; a
// value may be a "quoted string" (key="two words"). Every error is reported
// as "FILE:LINE: what is wrong".
//
//   Sprites (data/sprites.manifest):
//     NAME FRAMES W H XORIG YORIG [mask=box|precise] [bbox=L,T,R,B] [look=KIND] [key=value ...]
//     FRAMES >= 1 frames of W x H pixels, origin (XORIG, YORIG) in frame
//     pixels. bbox: the collision box in frame pixels, L and T inclusive, R
//     and B exclusive (bbox=0,0,W,H is the whole frame, the default). A
//     precise mask tests the pixels whose alpha is above 0 inside the box.
//     look: the stand-in drawn while the sprite has no picture in data/art
//     (see standin_looks(); guessed from the name when absent); the further
//     keys are the look's parameters (colour=R,G,B, facing=down, text=FIGHT,
//     ...) and are kept in Sprite::params for anyone else who reads them.
//
//   Sounds and music (data/sounds.manifest):
//     NAME sound|music LENGTH_SECONDS [look=KIND] [key=value ...]
//     LENGTH_SECONDS > 0: how long one play lasts, with or without a device.
//     look: the synthesised stand-in used while assets/audio/NAME.ogg (or
//     .wav) is missing (see synth_looks(); guessed from the name when absent),
//     with its parameters (pitch=660, key=D, tempo=96, mood=calm, ...).
//
//   Fonts (data/fonts.list):
//     NUMBER NAME FILE SIZE
//     NUMBER: the font number the game draws with; NAME: its fnt_ name;
//     FILE: the font file, absolute or relative to the list's folder; SIZE:
//     the pixel size asked of the face (16 for GNU Unifont's pixel glyphs).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "runtime/types.h"

namespace rt {

// Straight (not premultiplied) RGBA pixels, 0xAABBGGRR in memory order R,G,B,A.
struct Image {
    int w = 0, h = 0;
    std::vector<uint32_t> pixels;
    uint32_t at(int x, int y) const { return pixels[size_t(y) * size_t(w) + size_t(x)]; }
    uint8_t alpha(int x, int y) const { return uint8_t(at(x, y) >> 24); }
};

enum class MaskKind : uint8_t { Box, Precise };

struct Sprite {
    std::string name;
    int frames = 1;
    int w = 1, h = 1;
    int xorig = 0, yorig = 0;
    // Collision box in frame pixels (inclusive left/top, exclusive right/bottom).
    int bbox_left = 0, bbox_top = 0, bbox_right = 1, bbox_bottom = 1;
    MaskKind mask = MaskKind::Box;
    std::string look;                 // stand-in recipe, from the manifest
    std::map<std::string, std::string> params;  // further manifest keys
    std::vector<Image> images;        // one per frame, filled on load
    std::string picturedAt;           // "FILE:LINE" of its art picture; empty for a stand-in
    // Precise masks, one byte per pixel per frame (filled for Precise sprites).
    std::vector<std::vector<uint8_t>> masks;
    bool solidAt(int frame, int px, int py) const;
};

class SpriteStore {
public:
    // Reads the manifest; returns false and sets `error` to "FILE:LINE: ...".
    bool loadManifest(const std::string& path, std::string& error);
    // Gives every sprite still without a picture its stand-in, and its
    // precise mask where it asks for one.
    void makeStandIns();

    // For tests and generated sprites: a sprite without images gets its
    // stand-in, a precise one its masks. Its bbox is taken as given.
    int add(Sprite s);
    // Replaces a sprite's frames (its picture) and rebuilds a precise mask.
    void setImages(int index, std::vector<Image> frames);
    int find(std::string_view name) const;  // -1 when unknown
    const Sprite& get(int index) const { return *sprites_[size_t(index)]; }
    Sprite& get(int index) { return *sprites_[size_t(index)]; }
    bool valid(int index) const { return index >= 0 && size_t(index) < sprites_.size(); }
    int count() const { return int(sprites_.size()); }

private:
    std::vector<std::unique_ptr<Sprite>> sprites_;
    std::unordered_map<std::string, int> byName_;
};

// One glyph of a font as pixels: coverage in the alpha channel, white colour.
struct Glyph {
    int advance = 0;   // pen advance in pixels at scale 1
    int xoff = 0, yoff = 0;  // offset of the bitmap from the pen position (top of line)
    Image image;
};

// Rasterises glyphs; the SDL platform provides one over SDL_ttf.
class GlyphSource {
public:
    virtual ~GlyphSource() = default;
    virtual bool open(const std::string& file, int pixelSize, std::string& error) = 0;
    // Rasterises one code point of an opened face (by the order of open()).
    virtual Glyph render(int face, char32_t c) = 0;
    virtual int lineHeight(int face) = 0;
};

struct FontInfo {
    int number = 0;
    std::string name;
    std::string file;
    int size = 16;     // pixel size asked of the face
    int face = -1;     // index in the glyph source
    int lineHeight = 16;
};

class FontStore {
public:
    // The fonts list: one font a line, "NUMBER NAME FILE SIZE".
    bool loadList(const std::string& path, std::string& error);
    bool open(GlyphSource* source, std::string& error);  // opens every face
    int find(std::string_view name) const;  // font number by name, -1 when unknown
    bool valid(int number) const;
    const FontInfo& info(int number) const;
    const Glyph& glyph(int number, char32_t c);  // cached
    int advance(int number, char32_t c) { return glyph(number, c).advance; }
    int lineHeight(int number) const;
    void add(FontInfo f);  // for tests
    // Text measures with the renderer's layout rules: lines break at "#" and
    // "\n"; the width is that of the widest line, the height lines x line height.
    int textWidth(int number, std::string_view utf8);
    int textHeight(int number, std::string_view utf8) const;
    const std::map<int, FontInfo>& fonts() const { return fonts_; }
    // Without a glyph source (or for an unknown font number) glyphs come from a
    // small built-in fallback: 8 px advance, 16 px for wide (CJK) characters.

private:
    std::map<int, FontInfo> fonts_;
    GlyphSource* source_ = nullptr;
    std::map<std::pair<int, char32_t>, Glyph> cache_;
};

enum class SoundKind : uint8_t { Sound, Music };

struct SoundAsset {
    std::string name;
    SoundKind kind = SoundKind::Sound;
    double length = 0.2;   // seconds; a sound plays for this long with or without a device
    std::string look;      // stand-in recipe
    std::map<std::string, std::string> params;
    std::string file;      // assets/audio/NAME.ogg or .wav when present
};

class SoundStore {
public:
    bool loadManifest(const std::string& path, std::string& error);
    // Sets `file` to FOLDER/NAME.ogg, else FOLDER/NAME.wav, where present
    // (FOLDER is normally assets/audio).
    void findFiles(const std::string& folder);
    int add(SoundAsset s);
    int find(std::string_view name) const;  // -1 when unknown
    const SoundAsset& get(int index) const { return sounds_[size_t(index)]; }
    bool valid(int index) const { return index >= 0 && size_t(index) < sounds_.size(); }
    int count() const { return int(sounds_.size()); }

private:
    std::vector<SoundAsset> sounds_;
    std::unordered_map<std::string, int> byName_;
};

// Generated stand-ins (runtime/standin.cpp, runtime/synth.cpp).
std::vector<Image> make_standin_frames(const Sprite& s);
// The sprite looks, the look guessed from a sprite's name, and a check of the
// parameters a look reads (false with a message naming the key).
const std::vector<std::string>& standin_looks();
std::string standin_guess_look(std::string_view name);
bool standin_check(const std::string& look, const std::map<std::string, std::string>& params,
                   std::string& error);

// 16-bit stereo PCM at `rate`, `seconds` long (a loop section for music).
std::vector<int16_t> synth_sound(const SoundAsset& s, int rate, double seconds);
// The natural length of a stand-in: a sound's own length, or the loop of a
// music stand-in (whole bars; the device loops it for as long as it plays).
double synth_loop_seconds(const SoundAsset& s);
const std::vector<std::string>& synth_looks();
std::string synth_guess_look(std::string_view name, SoundKind kind);
bool synth_check(const std::string& look, const std::map<std::string, std::string>& params,
                 std::string& error);

}  // namespace rt
