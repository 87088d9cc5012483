/*
 * Loads page texts from a data file and checks them against the list the calling code needs.
 * read_text_file goes through the lines once, collecting pages under the latest "@ NAME", then
 * compares names and page counts with the needs. The result grows in a local map and is handed
 * over at the end, ready for lookups by text_pages.
 */
#include "dialogue/text_file.h"

#include "runtime/data_file.h"
#include "runtime/utf8.h"

namespace qm {

namespace {

std::string trim(const std::string& s) {
    // A string of blanks alone gives npos and so "". The \r is cut too, for files with CRLF line
    // ends.
    size_t a = s.find_first_not_of(" \t\r"), b = s.find_last_not_of(" \t\r");
    return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}

const TextNeed* need_of(std::span<const TextNeed> needs, std::string_view name) {
    for (const TextNeed& n : needs)
        if (name == n.name) return &n;
    return nullptr;
}

}  // namespace

const std::vector<std::string>& text_pages(const TextMap& texts, std::string_view name) {
    // Static, so that the reference returned for an unknown name stays valid after the call.
    static const std::vector<std::string> none;
    auto it = texts.find(name);
    return it == texts.end() ? none : it->second;
}

std::string page_fault(const std::string& page) {
    // A page that really contains the character U+FFFD is refused as well.
    if (rt::utf8_decode(page).find(U'\uFFFD') != std::u32string::npos) return "the page is not UTF-8";
    if (page.find("%%%") != std::string::npos) return "a page never holds the list's end \"%%%\"";
    return "";
}

bool read_text_file(const std::string& path, std::string_view kind, std::span<const TextNeed> needs,
                    const std::function<std::string(const std::string&)>& extra, TextMap& out, std::string& error) {
    std::string text;
    if (!rt::read_data_file(path, text, error)) {
        error += " (the " + std::string(kind) + "s)";
        return false;
    }
    TextMap loaded;
    std::map<std::string, int, std::less<>> startLine;
    std::string current;
    int n = 0;
    auto fail = [&](int at, const std::string& what) {
        error = path + ":" + std::to_string(at) + ": " + what;
        return false;
    };
    for (const std::string& line : rt::data_lines(text)) {
        ++n;
        const std::string t = trim(line);
        if (t.empty() || t[0] == '#') continue;
        if (t[0] == '@') {
            current = trim(t.substr(1));
            if (!need_of(needs, current)) return fail(n, "no " + std::string(kind) + " is called \"" + current + "\"");
            if (loaded.count(current)) return fail(n, "\"" + current + "\" is given twice");
            // Creates the entry without pages, so a repeated name is caught even when the first
            // had none, and a text needing 0 pages counts as present.
            loaded[current];
            startLine[current] = n;
            continue;
        }
        // The size test refuses a lone quote, which would be both first and last character.
        if (t.size() < 2 || t.front() != '"' || t.back() != '"')
            return fail(n, "expected \"@ NAME\" or a page in double quotes");
        if (current.empty()) return fail(n, "a page before the first \"@ NAME\"");
        std::string page = t.substr(1, t.size() - 2);
        std::string why = page_fault(page);
        if (why.empty() && extra) why = extra(page);
        if (!why.empty()) return fail(n, why);
        loaded[current].push_back(std::move(page));
    }
    for (const TextNeed& need : needs) {
        auto it = loaded.find(need.name);
        // A missing text has no line of its own, so the last line read is reported; a wrong count
        // points to the "@" line.
        if (it == loaded.end()) return fail(n, "the text \"" + std::string(need.name) + "\" is missing");
        if (it->second.size() != need.pages)
            return fail(startLine[need.name], std::string("\"").append(need.name) + "\" needs " +
                                                  std::to_string(need.pages) + " page(s), has " +
                                                  std::to_string(it->second.size()));
    }
    out = std::move(loaded);
    return true;
}

}  // namespace qm
