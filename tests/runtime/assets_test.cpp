// Manifests, stores, masks, stand-in art, synthesised audio and the real
// Unifont through the SDL glyph source.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "platform/sdl/sdl_assets.h"
#include "runtime/assets.h"

namespace {

namespace fs = std::filesystem;

// A scratch folder per test, removed afterwards.
class TempDir {
public:
    // Test name and process id together keep tests that run at the same time apart. Parameterised
    // tests have slashes in their names, which turn into nested folders, so create_directories is
    // needed rather than create_directory. Anything left at this path by an earlier run is removed
    // first.
    TempDir() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        path_ = fs::temp_directory_path() / ("qm_assets_" + std::string(info->test_suite_name()) + "_" + info->name() + "_" +
                                             std::to_string(::getpid()));
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        // The overload with an error code does not throw on a failed removal, which matters in a
        // destructor, where an escaping exception would end the program.
        fs::remove_all(path_, ec);
    }
    std::string file(const std::string& name, const std::string& text) const {
        std::string p = (path_ / name).string();
        // Lets a name contain folders, as "audio/snd_select.wav" does.
        fs::create_directories(fs::path(p).parent_path());
        // The stream is a temporary, closed at the end of this statement, so the text is on disk
        // before the caller gets the path. An existing file of the same name is replaced.
        std::ofstream(p) << text;
        return p;
    }
    std::string str() const { return path_.string(); }

private:
    fs::path path_;
};

// ---- sprite manifest

TEST(SpriteManifest, ReadsEntries) {
    TempDir dir;
    // The lines cover what the reader must tolerate: a comment, an empty line, leading spaces, a
    // quoted value with a space in it and an entry with no options. Only three of them are
    // sprites.
    std::string path = dir.file("sprites.manifest",
                                "# comment\n"
                                "\n"
                                "spr_heart 2 16 16 8 8 mask=precise look=heart colour=255,0,0\n"
                                "  spr_player_d 4 20 30 10 30 bbox=4,22,16,30 look=figure facing=down tag=\"two words\"\n"
                                "spr_floorgrass 1 20 20 0 0\n");
    rt::SpriteStore store;
    std::string error;
    ASSERT_TRUE(store.loadManifest(path, error)) << error;
    ASSERT_EQ(store.count(), 3);
    // Sprites are reached in two steps, name to index and index to entry. An unknown name gives
    // -1, as checked at the end.
    const rt::Sprite& h = store.get(store.find("spr_heart"));
    EXPECT_EQ(h.frames, 2);
    EXPECT_EQ(h.w, 16);
    EXPECT_EQ(h.xorig, 8);
    EXPECT_EQ(h.mask, rt::MaskKind::Precise);
    EXPECT_EQ(h.look, "heart");
    EXPECT_EQ(h.params.at("colour"), "255,0,0");
    EXPECT_EQ(h.bbox_right, 16);  // whole frame by default
    // The four bbox numbers are read in the order left, top, right, bottom, and the quotes around
    // tag are not part of its value.
    const rt::Sprite& p = store.get(store.find("spr_player_d"));
    EXPECT_EQ(p.bbox_left, 4);
    EXPECT_EQ(p.bbox_top, 22);
    EXPECT_EQ(p.bbox_right, 16);
    EXPECT_EQ(p.bbox_bottom, 30);
    EXPECT_EQ(p.params.at("tag"), "two words");
    EXPECT_EQ(store.get(store.find("spr_floorgrass")).look, "floor");  // guessed from the name
    EXPECT_EQ(store.find("spr_nothing"), -1);
}

// One faulty manifest line and a piece of the message it must cause. Only a piece is compared, so
// the rest of the wording may change.
struct BadLine {
    const char* line;
    const char* says;
};

class SpriteManifestError : public ::testing::TestWithParam<BadLine> {};

TEST_P(SpriteManifestError, NamesFileAndLine) {
    TempDir dir;
    std::string path = dir.file("bad.manifest", std::string("# sprites\nspr_ok 1 8 8 0 0\n") + GetParam().line + "\n");
    rt::SpriteStore store;
    std::string error;
    EXPECT_FALSE(store.loadManifest(path, error));
    // Searching backwards from position 0 can only match at the very start, so this checks that
    // the message begins with the path and line.
    EXPECT_EQ(error.rfind(path + ":3: ", 0), 0u) << error;
    EXPECT_NE(error.find(GetParam().says), std::string::npos) << error;
}

// Each line breaks a single rule and is otherwise well formed. The bbox 0,0,9,8, for instance, is
// one too wide for an 8x8 frame, as an edge may lie at 8 but not beyond it.
INSTANTIATE_TEST_SUITE_P(
    Lines, SpriteManifestError,
    ::testing::Values(BadLine{"spr_a 1 8 8 0", "expected NAME FRAMES W H XORIG YORIG"},
                      BadLine{"spr_a one 8 8 0 0", "FRAMES must be a whole number"},
                      BadLine{"spr_a 0 8 8 0 0", "FRAMES must be 1"},
                      BadLine{"spr_a 1 0 8 0 0", "size must be"},
                      BadLine{"spr_a 1 8 8 0 0 mask=round", "mask must be box or precise"},
                      BadLine{"spr_a 1 8 8 0 0 bbox=0,0,9,8", "must lie inside"},
                      BadLine{"spr_a 1 8 8 0 0 bbox=1,2,3", "bbox must be L,T,R,B"},
                      BadLine{"spr_a 1 8 8 0 0 look=teapot", "unknown look 'teapot'"},
                      BadLine{"spr_a 1 8 8 0 0 look=figure colour=red-ish", "must be a colour"},
                      BadLine{"spr_a 1 8 8 0 0 look=figure facing=north", "facing"},
                      BadLine{"spr_a 1 8 8 0 0 loud", "expected key=value"},
                      BadLine{"spr_a 1 8 8 0 0 look=box look=box", "given twice"},
                      BadLine{"spr_a 1 8 8 0 0 text=\"open", "unclosed quote"},
                      BadLine{"spr_ok 1 8 8 0 0", "listed twice (first at line 2)"}));

TEST(SpriteManifest, MissingFileIsAnError) {
    rt::SpriteStore store;
    std::string error;
    EXPECT_FALSE(store.loadManifest("/nonexistent/sprites.manifest", error));
    // There is no line to name here, so only the path is required in the message.
    EXPECT_NE(error.find("/nonexistent/sprites.manifest"), std::string::npos);
}

// ---- images and masks

TEST(SpriteImages, MasksComeFromAlphaAndBoxesFromTheManifest) {
    TempDir dir;
    std::string manifest = dir.file("s.manifest",
                                    "spr_dot 2 4 4 0 0 mask=precise\n"
                                    "spr_boxy 1 4 4 0 0 bbox=1,1,3,3\n");
    rt::SpriteStore store;
    std::string error;
    ASSERT_TRUE(store.loadManifest(manifest, error)) << error;

    std::vector<rt::Image> frames(2);
    for (rt::Image& img : frames) {
        img.w = img.h = 4;
        // All pixels start with alpha 0, so just the ones set below can become solid.
        img.pixels.assign(16, 0);
    }
    // Pixels are stored row by row, so (x, y) is at y * 4 + x; (1,1) is element 5.
    frames[0].pixels[1 * 4 + 1] = 0xff0000ffu;  // frame 0: one opaque pixel at (1,1)
    // Alpha is 0x80, or 128 of 255, and the mask must still count it as solid.
    frames[1].pixels[2 * 4 + 2] = 0x800000ffu;  // frame 1: a half-opaque pixel at (2,2)
    store.setImages(store.find("spr_dot"), frames);
    store.makeStandIns();

    const rt::Sprite& dot = store.get(store.find("spr_dot"));
    ASSERT_EQ(dot.images.size(), 2u);
    EXPECT_EQ(dot.images[0].at(1, 1), 0xff0000ffu);  // a picture keeps its pixels
    ASSERT_EQ(dot.masks.size(), 2u);
    EXPECT_TRUE(dot.solidAt(0, 1, 1));
    EXPECT_FALSE(dot.solidAt(0, 2, 2));
    EXPECT_TRUE(dot.solidAt(1, 2, 2));
    EXPECT_FALSE(dot.solidAt(1, 1, 1));
    // Frame 3 of a two-frame sprite is taken as 3 % 2 = 1, the frame whose solid pixel is (2,2).
    EXPECT_TRUE(dot.solidAt(3, 2, 2));  // frames wrap
    // A point outside the frame is simply not solid, so callers may ask about one.
    EXPECT_FALSE(dot.solidAt(0, -1, 1));

    const rt::Sprite& boxy = store.get(store.find("spr_boxy"));
    // A box sprite stores no mask. solidAt answers from the manifest's bbox 1,1,3,3 alone,
    // whatever the picture shows.
    EXPECT_TRUE(boxy.masks.empty());
    EXPECT_TRUE(boxy.solidAt(0, 1, 1));
    EXPECT_TRUE(boxy.solidAt(0, 2, 2));
    EXPECT_FALSE(boxy.solidAt(0, 3, 3));  // right/bottom are exclusive
    EXPECT_FALSE(boxy.solidAt(0, 0, 0));
    ASSERT_EQ(boxy.images.size(), 1u);  // no picture: the stand-in
    EXPECT_EQ(boxy.images[0].w, 4);
}

TEST(SpriteImages, PreciseStandInMasksFollowTheArt) {
    rt::SpriteStore store;
    rt::Sprite s;
    s.name = "spr_heart";
    s.w = s.h = 16;
    // Built by hand, the sprite gets no default box from the manifest reader, so the whole frame
    // is set here.
    s.bbox_right = s.bbox_bottom = 16;
    s.mask = rt::MaskKind::Precise;
    s.look = "heart";
    int i = store.add(s);
    const rt::Sprite& h = store.get(i);
    ASSERT_EQ(h.masks.size(), 1u);
    EXPECT_TRUE(h.solidAt(0, 8, 8));    // the middle of the heart
    EXPECT_FALSE(h.solidAt(0, 0, 15));  // the corner beside its point
    EXPECT_FALSE(h.solidAt(0, 8, 0));   // the dip between its lobes
}

// ---- stand-ins

TEST(StandIns, EveryLookKeepsTheManifestSize) {
    // Covers every look at four sizes, from a single pixel up to the 110x42 of a button, so that
    // drawing code with fixed margins or proportions is also tried where there is hardly any room.
    for (const std::string& look : rt::standin_looks())
        for (auto [w, h, frames] : {std::tuple{1, 1, 1}, std::tuple{7, 7, 1}, std::tuple{20, 30, 4}, std::tuple{110, 42, 2}}) {
            rt::Sprite s;
            s.name = "spr_test_" + look;
            s.look = look;
            s.w = w;
            s.h = h;
            s.frames = frames;
            auto imgs = rt::make_standin_frames(s);
            ASSERT_EQ(int(imgs.size()), frames) << look;
            int opaque = 0;
            for (const rt::Image& img : imgs) {
                ASSERT_EQ(img.w, w) << look;
                ASSERT_EQ(img.h, h) << look;
                ASSERT_EQ(img.pixels.size(), size_t(w) * size_t(h)) << look;
                // Any alpha above 0 counts, summed over all frames, so one frame of a look may be
                // blank as long as another draws something.
                for (uint32_t p : img.pixels) opaque += (p >> 24) != 0;
            }
            // A 1x1 picture may come out blank, and so may noise at any size, so neither is held
            // to this.
            if (w >= 7 && look != "noise") {
                EXPECT_GT(opaque, 0) << look << " " << w << "x" << h << " draws something";
            }
            EXPECT_EQ(rt::make_standin_frames(s)[0].pixels, imgs[0].pixels) << look << " is deterministic";
        }
}

TEST(StandIns, LooksAreWhatTheyStandFor) {
    // Builds just the fields the drawing needs and returns the frames, without putting the sprite
    // in a store.
    auto make = [](const std::string& name, const std::string& look, int w, int h, int frames,
                   std::map<std::string, std::string> params = {}) {
        rt::Sprite s;
        s.name = name;
        s.look = look;
        s.w = w;
        s.h = h;
        s.frames = frames;
        s.params = std::move(params);
        return rt::make_standin_frames(s);
    };
    // The heart is red by default and takes its colour parameter.
    auto heart = make("spr_heart", "heart", 16, 16, 1);
    // The mask drops alpha. Red is the lowest byte, so 0x0000ff is red, and the yellow below is
    // 0x00ffff, red and green together.
    EXPECT_EQ(heart[0].at(8, 9) & 0xffffff, 0x0000ffu);
    auto yellow = make("spr_heart", "heart", 16, 16, 1, {{"colour", "255,255,0"}});
    EXPECT_EQ(yellow[0].at(8, 9) & 0xffffff, 0x00ffffu);
    // A walking figure's step frames differ from its standing frames.
    auto walk = make("spr_player_d", "figure", 20, 30, 4);
    EXPECT_NE(walk[0].pixels, walk[1].pixels);
    // Frames 0 and 2 are the same standing pose, and 1 and 3 are two different steps, so a cycle
    // of four reads as a walk.
    EXPECT_EQ(walk[0].pixels, walk[2].pixels);
    EXPECT_NE(walk[1].pixels, walk[3].pixels);
    auto up = make("spr_player_u", "figure", 20, 30, 1);
    EXPECT_NE(up[0].pixels, walk[0].pixels);
    // A talking face moves its mouth.
    auto face = make("spr_face_a", "face", 48, 48, 3);
    EXPECT_NE(face[0].pixels, face[2].pixels);
    // The solid look is plain.
    auto black = make("spr_black", "solid", 3, 3, 1, {{"colour", "0,0,0"}});
    // The whole value is compared, so the black must be fully opaque in each pixel.
    for (uint32_t p : black[0].pixels) EXPECT_EQ(p, 0xff000000u);
    // A button's lit frame differs and both carry the label colour.
    auto button = make("spr_fightbt", "button", 110, 42, 2);
    EXPECT_NE(button[0].pixels, button[1].pixels);
}

TEST(StandIns, GuessesLooksFromNames) {
    // Guessing works on part of a name: "heart" is found in heartsmall, "wall" at the end of
    // icewall, and "bt" is enough for a button.
    EXPECT_EQ(rt::standin_guess_look("spr_heartsmall"), "heart");
    EXPECT_EQ(rt::standin_guess_look("spr_face_varero"), "face");
    EXPECT_EQ(rt::standin_guess_look("spr_fightbt"), "button");
    EXPECT_EQ(rt::standin_guess_look("spr_kid_d"), "figure");
    EXPECT_EQ(rt::standin_guess_look("spr_icewall"), "wall");
    EXPECT_EQ(rt::standin_guess_look("spr_hpbar"), "bar");
    EXPECT_EQ(rt::standin_guess_look("spr_vending"), "prop");
}

// ---- fonts

TEST(FontList, ReadsAndReportsErrors) {
    TempDir dir;
    // The numbers are the fonts' own and may have gaps: with 0 and 7 listed, find gives 7 for the
    // second entry and 3 is not valid.
    std::string good = dir.file("fonts.list", "# fonts\n0 fnt_main unifont.otf 16\n7 fnt_maintext /abs/font.otf 16\n");
    rt::FontStore fonts;
    std::string error;
    ASSERT_TRUE(fonts.loadList(good, error)) << error;
    EXPECT_EQ(fonts.find("fnt_maintext"), 7);
    EXPECT_EQ(fonts.find("fnt_none"), -1);
    EXPECT_TRUE(fonts.valid(0));
    EXPECT_FALSE(fonts.valid(3));
    EXPECT_EQ(fonts.info(0).file, (fs::path(dir.str()) / "unifont.otf").string());  // relative to the list
    EXPECT_EQ(fonts.info(7).file, "/abs/font.otf");

    for (auto [text, says] : {std::pair{"0 fnt_a f.otf", "expected NUMBER NAME FILE SIZE"},
                              std::pair{"x fnt_a f.otf 16", "NUMBER must be"},
                              std::pair{"1 fnt_a f.otf big", "SIZE must be"},
                              std::pair{"0 fnt_b f.otf 16", "font number 0 is listed twice (first at line 1)"},
                              std::pair{"1 fnt_a f.otf 16", "font name 'fnt_a' is listed twice"}}) {
        std::string path = dir.file("bad.list", std::string("0 fnt_a f.otf 16\n") + text + "\n");
        // A new store for each case, so fonts read in an earlier round cannot cause the duplicate
        // errors.
        rt::FontStore f;
        EXPECT_FALSE(f.loadList(path, error));
        EXPECT_EQ(error.rfind(path + ":2: ", 0), 0u) << error;
        EXPECT_NE(error.find(says), std::string::npos) << error;
    }
}

TEST(FontList, FallbackGlyphsWithoutASource) {
    // Nothing is listed and no glyph source is opened, yet the store must still answer: 8 wide for
    // a Latin letter, 16 for a Chinese one and 16 for the line. Text can therefore be laid out
    // without a real font.
    rt::FontStore fonts;
    EXPECT_EQ(fonts.advance(0, U'A'), 8);
    EXPECT_EQ(fonts.advance(0, U'\u4F60'), 16);
    EXPECT_EQ(fonts.lineHeight(0), 16);
    EXPECT_GT(fonts.glyph(0, U'A').image.w, 0);
    // The # breaks the line. The width is that of the longer line, AB, or 2 * 8 = 16, and the two
    // lines give a height of 2 * 16 = 32.
    EXPECT_EQ(fonts.textWidth(0, "AB#C"), 16);
    EXPECT_EQ(fonts.textHeight(0, "AB#C"), 32);
}

TEST(Unifont, GlyphsThroughSdlTtf) {
    rt::FontStore fonts;
    rt::FontInfo f;
    f.number = 7;
    f.name = "fnt_maintext";
    f.file = rt::sdl::kUnifontPath;
    f.size = 16;
    fonts.add(f);
    // The same record is added again with another number and name but the same file and size,
    // which sets up the check that both fonts share one face.
    f.number = 0;
    f.name = "fnt_main";
    fonts.add(f);
    rt::sdl::SdlGlyphSource glyphs;
    std::string error;
    // Opening is what ties the fonts to the source; the measurements below come from the real font
    // and not from the fallback.
    ASSERT_TRUE(fonts.open(&glyphs, error)) << error;
    EXPECT_EQ(fonts.info(0).face, fonts.info(7).face);  // one face for the same file and size
    EXPECT_EQ(fonts.lineHeight(7), 16);
    EXPECT_EQ(fonts.advance(7, U'A'), 8);
    EXPECT_EQ(fonts.advance(7, U' '), 8);
    EXPECT_EQ(fonts.advance(7, U'\u4F60'), 16);  // 你
    EXPECT_EQ(fonts.advance(7, U'\u3002'), 16);  // 。
    EXPECT_EQ(fonts.advance(7, U'\u3010'), 16);  // 【
    // Two Chinese characters at 16, then a space and a letter at 8 each, 48 in all.
    EXPECT_EQ(fonts.textWidth(7, "你好 A"), 16 + 16 + 8 + 8);
    const rt::Glyph& a = fonts.glyph(7, U'A');
    ASSERT_GT(a.image.w, 0);
    // Offset and image together must stay inside the 8x16 cell, or neighbouring letters and lines
    // would overlap.
    EXPECT_LE(a.xoff + a.image.w, 8);
    EXPECT_LE(a.yoff + a.image.h, 16);
    for (uint32_t p : a.image.pixels) {  // pixel glyphs: white, fully in or out
        uint32_t alpha = p >> 24;
        // No in-between alpha is allowed, so the font may not be smoothed. Visible pixels must be
        // pure white, which lets a text colour be multiplied in without changing its tone.
        EXPECT_TRUE(alpha == 0 || alpha == 255);
        if (alpha) {
            EXPECT_EQ(p & 0xffffff, 0xffffffu);
        }
    }
    const rt::Glyph& missing = fonts.glyph(7, char32_t(0xE000));  // private use: not in Unifont
    EXPECT_EQ(missing.advance, 8);
    EXPECT_GT(missing.image.w, 0);  // drawn as a box
}

TEST(Unifont, MissingFontFileNamesTheFileAndPackage) {
    rt::sdl::SdlGlyphSource glyphs;
    std::string error;
    EXPECT_FALSE(glyphs.open("/nonexistent/fonts/unifont.otf", 16, error));
    EXPECT_NE(error.find("/nonexistent/fonts/unifont.otf"), std::string::npos) << error;
    // The message must also name the package that provides the font, so that whoever reads it
    // knows what to install.
    EXPECT_NE(error.find("fonts-unifont"), std::string::npos) << error;
}

// ---- sounds

TEST(SoundManifest, ReadsEntriesAndFindsFiles) {
    TempDir dir;
    std::string path = dir.file("sounds.manifest",
                                "snd_select sound 0.2 look=select\n"
                                "snd_txt sound 0.05 pitch=600\n"
                                "mus_forest music 120 look=melody key=D mood=calm tempo=90\n");
    // Four bytes are not playable audio, but findFiles has to go by name here. The song gets both
    // an .ogg and a .wav, to show which one wins, and snd_txt gets neither.
    dir.file("audio/snd_select.wav", "RIFF");
    dir.file("audio/mus_forest.ogg", "OggS");
    dir.file("audio/mus_forest.wav", "RIFF");
    rt::SoundStore store;
    std::string error;
    ASSERT_TRUE(store.loadManifest(path, error)) << error;
    ASSERT_EQ(store.count(), 3);
    const rt::SoundAsset& txt = store.get(store.find("snd_txt"));
    EXPECT_EQ(txt.kind, rt::SoundKind::Sound);
    EXPECT_DOUBLE_EQ(txt.length, 0.05);
    EXPECT_EQ(txt.look, "blip");  // guessed from the name
    EXPECT_EQ(txt.params.at("pitch"), "600");
    const rt::SoundAsset& mus = store.get(store.find("mus_forest"));
    EXPECT_EQ(mus.kind, rt::SoundKind::Music);
    // Reading the manifest does not look for audio; the file names are filled in only by this
    // call. A sound without a file keeps an empty one and is no error.
    store.findFiles(dir.str() + "/audio");
    EXPECT_EQ(store.get(store.find("snd_select")).file, dir.str() + "/audio/snd_select.wav");
    EXPECT_EQ(store.get(store.find("mus_forest")).file, dir.str() + "/audio/mus_forest.ogg");  // .ogg first
    EXPECT_EQ(store.get(store.find("snd_txt")).file, "");
}

TEST(SoundManifest, ErrorsNameFileAndLine) {
    TempDir dir;
    for (auto [text, says] : {std::pair{"snd_a sound", "expected NAME sound|music LENGTH_SECONDS"},
                              std::pair{"snd_a noise 1", "the kind must be sound or music"},
                              std::pair{"snd_a sound -1", "LENGTH_SECONDS must be"},
                              std::pair{"snd_a sound 1 look=tuba", "unknown look 'tuba'"},
                              std::pair{"mus_a music 10 look=melody mood=grumpy", "mood must be"},
                              std::pair{"mus_a music 10 key=H", "key must be a note name"},
                              std::pair{"snd_ok sound 1", "listed twice (first at line 1)"}}) {
        std::string path = dir.file("bad.manifest", std::string("snd_ok sound 1\n") + text + "\n");
        rt::SoundStore store;
        std::string error;
        EXPECT_FALSE(store.loadManifest(path, error));
        EXPECT_EQ(error.rfind(path + ":2: ", 0), 0u) << error;
        EXPECT_NE(error.find(says), std::string::npos) << error;
    }
}

TEST(Synth, LengthsAndDeterminism) {
    for (const std::string& look : rt::synth_looks()) {
        rt::SoundAsset s;
        s.name = "snd_" + look;
        s.look = look;
        s.kind = (look == "melody" || look == "ambient" || look == "silence") ? rt::SoundKind::Music : rt::SoundKind::Sound;
        s.length = 0.3;
        // The length comes from the sound itself and not straight from s.length, since a loop may
        // need a length of its own. The sample count below is checked against this value.
        double seconds = rt::synth_loop_seconds(s);
        ASSERT_GT(seconds, 0) << look;
        auto pcm = rt::synth_sound(s, 22050, seconds);
        // Two values are stored for each sample moment, left and right, hence the factor 2. A
        // sound of 0.3 seconds would have 6615 moments and 13230 values.
        EXPECT_EQ(pcm.size(), size_t(std::llround(seconds * 22050)) * 2) << look;
        // The second rendering must match value for value, so nothing in it may depend on the time
        // or on an unseeded random source.
        EXPECT_EQ(rt::synth_sound(s, 22050, seconds), pcm) << look << " is deterministic";
        int peak = 0;
        for (int16_t v : pcm) peak = std::max(peak, std::abs(int(v)));
        if (look == "silence") {
            EXPECT_EQ(peak, 0);
        } else {
            // The loudest value must pass 2000 of the 32767 possible, so a sound that is
            // technically not silent but too faint to hear also fails.
            EXPECT_GT(peak, 2000) << look << " is audible";
        }
        // Rules out -32768, the one 16-bit value whose magnitude is above 32767.
        EXPECT_LE(peak, 32767);
    }
}

TEST(Synth, MelodyLoopsWholeBars) {
    rt::SoundAsset s;
    s.name = "mus_test";
    s.kind = rt::SoundKind::Music;
    s.look = "melody";
    s.params = {{"tempo", "120"}, {"bars", "4"}, {"key", "C"}, {"mood", "happy"}};
    // At 120 beats a minute a beat lasts half a second, so 4 * 4 beats take 8 seconds. The length
    // follows from tempo and bars; s.length is not set here.
    EXPECT_NEAR(rt::synth_loop_seconds(s), 8.0, 1e-3);  // 4 bars of 4 beats at 120 bpm
    // Asked for longer than the loop, the loop repeats.
    auto pcm = rt::synth_sound(s, 8000, 16.0);
    ASSERT_EQ(pcm.size(), size_t(16 * 8000 * 2));
    // One loop is 8 * 8000 moments of two values, so the second pass starts at element 128000. The
    // first 1000 values, 500 moments, are compared with it.
    for (size_t i = 0; i < 1000; ++i) ASSERT_EQ(pcm[i], pcm[i + 8 * 8000 * 2]);
    // Different names give different tunes.
    rt::SoundAsset t = s;
    // Only the name changes, so it alone must be enough to vary the tune when key, mood and tempo
    // are equal.
    t.name = "mus_other";
    EXPECT_NE(rt::synth_sound(t, 8000, 8.0), rt::synth_sound(s, 8000, 8.0));
}

// ---- the game's own data

TEST(GameData, ManifestsAndFontListLoad) {
    // QM_SOURCE_DIR is a string literal that the compiler joins to "/data", so the shipped files
    // are found whatever folder the test is started from.
    std::string data = QM_SOURCE_DIR "/data";
    std::string error;
    rt::SpriteStore sprites;
    ASSERT_TRUE(sprites.loadManifest(data + "/sprites.manifest", error)) << error;
    EXPECT_GE(sprites.find("spr_heart"), 0);
    rt::SoundStore sounds;
    ASSERT_TRUE(sounds.loadManifest(data + "/sounds.manifest", error)) << error;
    EXPECT_GE(sounds.find("snd_select"), 0);
    rt::FontStore fonts;
    ASSERT_TRUE(fonts.loadList(data + "/fonts.list", error)) << error;
    // The font numbers that must exist. The list has gaps at 3 and 6, which this test does not ask
    // about.
    for (int n : {0, 1, 2, 4, 5, 7, 8, 9}) EXPECT_TRUE(fonts.valid(n)) << n;
    for (const char* name : {"fnt_main", "fnt_maintext", "fnt_small", "fnt_plain", "fnt_curs", "fnt_dmg", "fnt_mainsep"})
        EXPECT_GE(fonts.find(name), 0) << name;
    rt::sdl::SdlGlyphSource glyphs;
    // Goes beyond reading the list: every font in it is opened, so an entry that points to a
    // missing font file fails here.
    ASSERT_TRUE(fonts.open(&glyphs, error)) << error;
    EXPECT_EQ(fonts.lineHeight(7), 16);
}

}  // namespace
