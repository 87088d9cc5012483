// The palette and picture files: pixels, scale, masks from opaque pixels,
// and every error naming its file and line.
#include <gtest/gtest.h>

#include <string>

#include "runtime/art.h"
#include "runtime/assets.h"
#include "tests/support/temp_dir.h"

namespace {

// One sprite of each kind the tests need: spr_dot has two frames of 4x2 and a precise mask, while
// spr_big has a single 4x4 frame and names no mask.
const char* kManifest =
    "spr_dot 2 4 2 0 0 mask=precise\n"
    "spr_big 1 4 4 0 0\n";

// Only r and w are defined, so a picture using another letter, such as z, must be refused. The dot
// needs no entry, as it stands for a transparent pixel.
const char* kPalette =
    "# two colours\n"
    "r 255,0,0\n"
    "w 255,255,255\n";

// A folder with the manifest, the palette and one picture file.
struct ArtFolder {
    test_support::TempDir dir{"qm_art_"};
    rt::SpriteStore sprites;
    std::string error;

    bool load(const std::string& pictures, const std::string& palette = kPalette) {
        dir.write("s.manifest", kManifest);
        if (!sprites.loadManifest(dir.file("s.manifest"), error)) return false;
        std::filesystem::create_directories(dir.file("art"));
        dir.write("art/palette.art", palette);
        dir.write("art/things.art", pictures);
        bool ok = rt::load_art_folder(dir.file("art"), sprites, error);
        sprites.makeStandIns();
        return ok;
    }
    // The reference points into the folder's own store, so it must not outlive the ArtFolder.
    const rt::Sprite& get(const char* name) { return sprites.get(sprites.find(name)); }
};

TEST(Art, PicturesGiveFramesScaleAndPreciseMasks) {
    ArtFolder art;
    ASSERT_TRUE(art.load("# a comment\n"
                         "picture spr_dot\n"
                         "r...\n"
                         "..w.\n"
                         "--\n"
                         "....\n"
                         "...r\n"
                         "end\n"
                         "\n"
                         "picture spr_big scale=2\n"
                         "r.\n"
                         ".w\n"
                         "end\n"))
        << art.error;
    const rt::Sprite& dot = art.get("spr_dot");
    ASSERT_EQ(dot.images.size(), 2u);
    // Pixels are packed with alpha in the top byte and red in the lowest, so 0xff0000ff is opaque
    // red.
    EXPECT_EQ(dot.images[0].at(0, 0), 0xff0000ffu);
    EXPECT_EQ(dot.images[0].at(2, 1), 0xffffffffu);
    EXPECT_EQ(dot.images[0].alpha(1, 0), 0);
    EXPECT_TRUE(dot.solidAt(0, 0, 0));
    EXPECT_FALSE(dot.solidAt(0, 1, 0));
    EXPECT_FALSE(dot.solidAt(1, 0, 0));
    // Frame 1 is the part after the "--" line. Its only opaque pixel is the r at the end of the
    // second row, at (3, 1).
    EXPECT_TRUE(dot.solidAt(1, 3, 1));
    EXPECT_NE(dot.picturedAt.find("things.art:2"), std::string::npos);

    const rt::Sprite& big = art.get("spr_big");
    ASSERT_EQ(big.images.size(), 1u);
    // At scale 2 each letter fills a 2x2 block, so two rows of two letters make the 4x4 frame. The
    // r covers (0,0) to (1,1) and the w covers (2,2) to (3,3); (2,1) and (1,2) fall in the
    // transparent blocks.
    for (auto [x, y, alpha] : {std::tuple{0, 0, 255}, std::tuple{1, 1, 255}, std::tuple{2, 1, 0}, std::tuple{3, 3, 255},
                               std::tuple{2, 2, 255}, std::tuple{1, 2, 0}})
        EXPECT_EQ(big.images[0].alpha(x, y), alpha) << x << "," << y;
}

TEST(Art, SpritesWithoutPicturesKeepTheirStandIns) {
    ArtFolder art;
    // A single letter at scale 4 fills the 4x4 of spr_big. Nothing pictures spr_dot, which must
    // still end up with its two frames and an empty picturedAt.
    ASSERT_TRUE(art.load("picture spr_big scale=4\nr\nend\n")) << art.error;
    EXPECT_TRUE(art.get("spr_dot").picturedAt.empty());
    EXPECT_EQ(art.get("spr_dot").images.size(), 2u);
}

TEST(Art, ErrorsNameFileAndLine) {
    struct Case {
        const char* what;
        std::string pictures;
        std::string palette;
        std::string where;    // "FILE:LINE" the message must name
        std::string saying;   // and a word of the reason
    };
    const std::string ok = kPalette;
    const Case cases[] = {
        {"size differs from the manifest", "picture spr_big\nrrr\nrrr\nrrr\nend\n", ok, "things.art:1", "4x4"},
        {"too few frames", "picture spr_dot\nrrrr\nrrrr\nend\n", ok, "things.art:1", "2 frame(s)"},
        {"scale makes it too big", "picture spr_big scale=2\nrrrr\nrrrr\nrrrr\nrrrr\nend\n", ok, "things.art:1",
         "8x8"},
        {"rows of different length", "picture spr_big\nrrrr\nrrr\nend\n", ok, "things.art:3", "same length"},
        {"a colour not in the palette", "picture spr_big\nrrrr\nrrzr\nend\n", ok, "things.art:3", "column 3"},
        {"an unknown sprite", "picture spr_nothing\nr\nend\n", ok, "things.art:1", "spr_nothing"},
        {"pictured twice", "picture spr_big scale=4\nr\nend\npicture spr_big scale=4\nw\nend\n", ok,
         "things.art:4", "twice"},
        {"no end", "picture spr_big scale=4\nr\n", ok, "things.art:1", "end"},
        {"frames of different sizes", "picture spr_dot\nrrrr\nrrrr\n--\nrr\nrr\nend\n", ok, "things.art:1",
         "frame 1"},
        {"an empty frame", "picture spr_dot\nrrrr\nrrrr\n--\nend\n", ok, "things.art:1", "no rows"},
        {"a bad scale", "picture spr_big scale=0\nr\nend\n", ok, "things.art:1", "scale"},
        {"a stray line", "rrrr\n", ok, "things.art:1", "picture"},
        {"a bad palette line", "", "r 255,0\n", "palette.art:1", "R,G,B"},
        {"a palette value out of range", "", "r 255,0,256\n", "palette.art:1", "R,G,B"},
        {"a taken colour code", "", ". 1,2,3\n", "palette.art:1", "colour code"},
        {"a colour code given twice", "", "r 1,2,3\nr 4,5,6\n", "palette.art:2", "twice"},
    };
    for (const Case& c : cases) {
        ArtFolder art;
        EXPECT_FALSE(art.load(c.pictures, c.palette)) << c.what;
        // The added colon and space keep "things.art:1" from also matching a line such as 12.
        EXPECT_NE(art.error.find(c.where + ": "), std::string::npos) << c.what << ": " << art.error;
        EXPECT_NE(art.error.find(c.saying), std::string::npos) << c.what << ": " << art.error;
    }
}

TEST(Art, AMissingFolderLeavesTheStandIns) {
    rt::SpriteStore sprites;
    std::string error;
    // Art is optional: a folder that does not exist counts as success, not as an error.
    EXPECT_TRUE(rt::load_art_folder("/nonexistent/art", sprites, error)) << error;
}

}  // namespace
