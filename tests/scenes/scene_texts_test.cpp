// The scene texts: what the loader refuses, and that two chapters cannot
// give the same text.
#include <gtest/gtest.h>

#include "scenes/scene_texts.h"
#include "tests/support/temp_dir.h"

namespace {

// Each entry names a text that the file must hold and the number of pages it needs.
const qm::TextNeed kNeeds[] = {{"a.one", 1}, {"a.two", 2}};
const std::string kGood = "@ a.one\n\"* 一 。/%\"\n@ a.two\n\"* 一 。/\"\n\"* 二 。/%\"\n";

TEST(SceneTexts, TheLoaderNamesWhatIsWrongAndKeepsWhatItHad) {
    test_support::TempDir dir;
    dir.write("good.txt", kGood);
    std::string error;
    // A successful load comes first, so that the failing loads have something they could damage.
    ASSERT_TRUE(qm::load_scene_texts(dir.file("good.txt"), kNeeds, error)) << error;
    struct Case {
        std::string text, error;
    };
    const std::vector<Case> cases = {
        {kGood + "@ a.three\n\"* 三 。/%\"\n", ":6: no scene text is called \"a.three\""},
        {"@ a.one\n\"* 一 。/%\"\n", "the text \"a.two\" is missing"},
        {"@ a.one\n\"* 一 。/%\"\n@ a.two\n\"* 一 。/%\"\n", ":3: \"a.two\" needs 2 page(s), has 1"},
        {"@ a.one\n\"* 一 %%%\"\n", ":2: a page never holds the list's end"},
        {"@ a.one\n* 一 。/%\n", ":2: expected \"@ NAME\" or a page in double quotes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        dir.write("bad.txt", c.text);
        EXPECT_FALSE(qm::load_scene_texts(dir.file("bad.txt"), kNeeds, error));
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
    // The third bad file holds a one-page a.two that parses, so this also shows that a refused
    // file replaces nothing. An unknown name gives an empty list.
    EXPECT_EQ(qm::scene_text("a.two"), (std::vector<std::string>{"* 一 。/", "* 二 。/%"}));
    EXPECT_TRUE(qm::scene_text("a.three").empty());
}

TEST(SceneTexts, AnotherChaptersFileCannotGiveTheSameText) {
    test_support::TempDir dir;
    dir.write("one.txt", kGood);
    dir.write("two.txt", kGood);
    std::string error;
    ASSERT_TRUE(qm::load_scene_texts(dir.file("one.txt"), kNeeds, error)) << error;
    // Ownership of a name goes with the file that gave it: the same path may load again, but an
    // identical copy under another path is refused.
    ASSERT_TRUE(qm::load_scene_texts(dir.file("one.txt"), kNeeds, error)) << "a file may be read again";
    EXPECT_FALSE(qm::load_scene_texts(dir.file("two.txt"), kNeeds, error));
    EXPECT_NE(error.find("another chapter"), std::string::npos) << error;
}

}  // namespace
