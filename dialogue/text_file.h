// The page-text files of data/text/: "#" comments and blank lines; "@ NAME"
// starts a text; each following line is one page in double quotes
// (everything between the first and the last quote, blanks included). The
// message table's texts and the chapters' scene texts share this format and
// its checks.
#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

using TextMap = std::map<std::string, std::vector<std::string>, std::less<>>;

// A text some code asks for, with its number of pages.
struct TextNeed {
    const char* name;
    size_t pages;
};

// What is wrong with a page ("" when nothing): not UTF-8, or holding the
// list's end "%%%".
std::string page_fault(const std::string& page);

// Reads `path` into `out`, `kind` naming its texts in messages ("message
// text", "scene text"): every text of `needs` is there with its number of
// pages, no other name, no name twice, no page with a fault (`page_fault`,
// then `extra` when given). False with "FILE:LINE: what is wrong" otherwise,
// and `out` untouched.
bool read_text_file(const std::string& path, std::string_view kind, std::span<const TextNeed> needs,
                    const std::function<std::string(const std::string&)>& extra, TextMap& out, std::string& error);

// The pages of `name` in `texts`; empty when it has none.
const std::vector<std::string>& text_pages(const TextMap& texts, std::string_view name);

}  // namespace qm
