// The message texts file: its pages fit the box and keep the game's
// spacing, and the loader names what is wrong with a broken file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "dialogue/message_texts.h"
#include "runtime/utf8.h"

namespace dialogue_test {

namespace {

const std::string kFile = QM_SOURCE_DIR "/data/text/messages.txt";

// Reads the raw file without the loader, so the page checks don't rest on the parser. A page runs
// from the first quote to the last one on its line, which keeps quotes inside the text.
std::vector<std::string> pages_of_file() {
    std::ifstream in(kFile);
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line.front() == '"') out.push_back(line.substr(1, line.rfind('"') - 1));
    return out;
}

// Besides the ideographs, only these two full-width marks count as Chinese characters for the
// spacing rule.
bool chinese(char32_t c) { return (c >= 0x4E00 && c <= 0x9FFF) || c == U'。' || c == U'【'; }

// The characters a box draws on each line of a page: marks dropped,
// numbers filled in, nothing after the page end.
std::vector<std::u32string> drawn_lines(const std::string& page) {
    // Fields are filled before measuring, because "{gold}" is six characters in the file but three
    // on screen with 120.
    std::u32string s = rt::utf8_decode(qm::fill_field(qm::fill_field(page, "{gold}", "120"), "{hp}", "99"));
    std::vector<std::u32string> lines(1);
    for (size_t i = 0; i < s.size(); ++i) {
        const char32_t c = s[i];
        if (c == U'/') break;
        if (c == U'&' || c == U'#') {
            lines.emplace_back();
        } else if (c == U'^') {
            ++i;
        } else if (c == U'\\') {
            const char32_t l = i + 1 < s.size() ? s[i + 1] : 0;
            // \E, \F and \T take one more character as their argument, so "\TS" skips three
            // characters where "\R" skips two. A backslash at the very end just moves the index
            // past the string and ends the loop.
            i += (l == U'E' || l == U'F' || l == U'T') ? 2 : 1;
        } else if (c != U'|' && !(i + 1 < s.size() && s[i + 1] == U'%')) {
            lines.back() += c;
        }
    }
    return lines;
}

}  // namespace

TEST(MessageTexts, EveryPageFitsTheBoxAndSpacesItsChineseCharacters) {
    const auto pages = pages_of_file();
    // Guards against an empty pass: if the reader found no pages, the loops below would check
    // nothing and still succeed.
    ASSERT_GT(pages.size(), 60u);
    for (const std::string& page : pages) {
        const auto lines = drawn_lines(page);
        EXPECT_LE(lines.size(), 4u) << page;
        for (const std::u32string& line : lines) EXPECT_LE(line.size(), 33u) << page;
        const std::u32string s = rt::utf8_decode(page);
        for (size_t i = 0; i < s.size(); ++i) {
            if (!chinese(s[i])) continue;
            // The spacing is checked on the raw page, marks included. A Chinese character that
            // ends the page gets 0 here and fails, since a page has to close with its own mark.
            const char32_t next = i + 1 < s.size() ? s[i + 1] : 0;
            EXPECT_TRUE(next == U' ' || next == U'/' || next == U'&') << page << " at " << i;
        }
    }
}

TEST(MessageTexts, TheLoaderNamesWhatIsWrong) {
    std::ifstream in(kFile);
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string good = ss.str();
    struct Case {
        std::string text, error;
    };
    // Cases built on the good text reach errors that need the other names present, such as a
    // duplicate. The short ones fail on their second line, or, in the last case, parse well and
    // then lack a required text. The space after \xff matters: a "b" directly behind it would be
    // read as part of the hex escape.
    const std::vector<Case> cases = {
        {good + "@ save.room_mines2\n\"* hi/$%\"\n", "no message text is called \"save.room_mines2\""},
        {good + "@ close\n\"*%%\"\n", "\"close\" is given twice"},
        {"\"a page\"\n" + good, ":1: a page before the first"},
        {good + "@ sell.no\n", "\"sell.no\" is given twice"},
        {"@ close\n*%%\n", ":2: expected \"@ NAME\" or a page in double quotes"},
        {"@ close\n\"a%%%\"\n", ":2: a page never holds the list's end"},
        {"@ close\n\"you get {coins} G\"\n", ":2: unknown field"},
        {"@ close\n\"bad \xff byte\"\n", ":2: the page is not UTF-8"},
        {"@ close\n\"*%%\"\n", "the text \"save.room_mines1\" is missing"},
    };
    // The process id in the name keeps test runs at the same time out of each other's files.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("qm_message_texts_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "messages.txt").string();
    for (const Case& c : cases) {
        {
            // The inner block closes the stream, so the text is fully on disk before the loader
            // opens it.
            std::ofstream out(path, std::ios::binary);
            out << c.text;
        }
        std::string error;
        EXPECT_FALSE(qm::load_messages(path, error)) << c.error;
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        EXPECT_EQ(error.rfind(path, 0), 0u) << error;
    }
    std::string error;
    EXPECT_FALSE(qm::load_messages((dir / "missing.txt").string(), error));
    EXPECT_NE(error.find("cannot read"), std::string::npos);

    // A page count that does not match names the text's line.
    std::string shortBox = good;
    const size_t at = shortBox.find("@ box.question\n");
    ASSERT_NE(at, std::string::npos);
    // Removes one blank page, which is four characters: quote, space, quote and newline. That
    // leaves two of the three pages the text needs.
    shortBox.erase(shortBox.find("\" \"\n", at), 4);
    {
        std::ofstream out(path, std::ios::binary);
        out << shortBox;
    }
    EXPECT_FALSE(qm::load_messages(path, error));
    EXPECT_NE(error.find("\"box.question\" needs 3 page(s), has 2"), std::string::npos) << error;
    std::filesystem::remove_all(dir);
    // The real file is loaded last, so the process does not end this test with a broken case as
    // its latest load.
    EXPECT_TRUE(qm::load_messages(kFile, error)) << error;
}

}  // namespace dialogue_test
