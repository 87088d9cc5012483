// The chapter's scene texts as written: a blank after every Chinese
// character in the pages of Kestrin and the narrator, none in Varero's
// lines; a speaker's switch page shows nothing and ends at once.
#include <gtest/gtest.h>

#include <string>

#include "chapter1/texts.h"
#include "runtime/utf8.h"
#include "scenes/scene_texts.h"

namespace {

bool chinese(char32_t c) { return c >= 0x4E00 && c <= 0x9FFF; }

// The texts that Varero begins; the others begin with Kestrin or the narrator.
bool varero_first(const std::string& name) {
    if (name == "varero.reminder") return false;  // the narrator's
    return name.rfind("varero.", 0) == 0 || name == "office.confront" || name.rfind("office.spared", 0) == 0;
}

TEST(ChapterTexts, OnlyVarerosLinesGoWithoutBlanks) {
    std::string error;
    ASSERT_TRUE(qm::load_scene_texts(std::string(QM_SOURCE_DIR) + "/data/text/chapter1.txt", qm::chapter1_texts(), error))
        << error;
    for (const qm::TextNeed& need : qm::chapter1_texts()) {
        SCOPED_TRACE(need.name);
        bool varero = varero_first(need.name);
        for (const std::string& page : qm::scene_text(need.name)) {
            if (page.find("\\TC") != std::string::npos) varero = true;
            if (page.find("\\TV") != std::string::npos || page.find("\\T0") != std::string::npos) varero = false;
            if (page.size() > 2 && page.substr(page.size() - 2) == " %") {
                EXPECT_EQ(page.find('*'), std::string::npos) << "a switch page shows nothing: " << page;
                continue;
            }
            const std::u32string s = rt::utf8_decode(page);
            for (size_t i = 0; i + 1 < s.size(); ++i) {
                if (!chinese(s[i])) continue;
                const char32_t next = s[i + 1];
                if (varero) {
                    EXPECT_NE(next, U' ') << page << " at " << i;
                } else {
                    EXPECT_TRUE(next == U' ' || next == U'/' || next == U'&' || next == U'\\') << page << " at " << i;
                }
            }
        }
    }
}

}  // namespace
