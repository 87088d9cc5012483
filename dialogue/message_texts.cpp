#include "dialogue/message_texts.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <sstream>

#include "runtime/utf8.h"

namespace qm {

namespace {

// Every text the message table asks for, with its number of pages (or of
// alternatives, for the lines picked at random).
struct Needed {
    const char* name;
    size_t pages;
};

const Needed kNeeded[] = {
    {"close", 1},
    {"save.room_mines1", 1}, {"save.room_mines4", 1}, {"save.room_mines6", 1},
    {"save.room_mines9", 1}, {"save.room_mines9.harsh", 1},
    {"save.room_mines13", 1}, {"save.room_mines13.harsh", 1},
    {"save.room_mines16", 1}, {"save.room_mines16.harsh", 1},
    {"save.room_forest1", 1}, {"save.room_forest1.harsh", 1},
    {"save.room_forest5", 1}, {"save.room_forest5.harsh", 1},
    {"save.room_forest8", 1}, {"save.room_forest8.harsh", 2},
    {"save.room_forest11", 1}, {"save.room_forest11.harsh", 1},
    {"save.room_forest15", 1}, {"save.room_forest15.harsh", 1},
    {"box.question", 3}, {"box.answer", 1},
    {"box.put", 3}, {"box.take", 3}, {"box.bagfull", 1}, {"box.full", 1},
    {"sell.offer", 1}, {"sell.nothing", 1}, {"sell.sold", 1}, {"sell.no", 1},
    {"juice.greeting", 5}, {"juice.again", 3}, {"juice.more", 3}, {"juice.onemore", 3}, {"juice.gone", 1},
    {"juice.thanks", 1}, {"juice.full", 1}, {"juice.no", 1},
    {"water.greeting", 10}, {"water.gone", 1}, {"water.offer", 2},
    {"water.sold", 1}, {"water.full", 1}, {"water.no", 1},
    {"stand.poor", 1},
    {"test.pages", 3}, {"test.battle", 1},
    {"hp.regained", 1}, {"hp.maxed", 1},
    {"throw.lines", 6}, {"flee.lines", 4},
    {"testlines.missing", 1},
};

const std::array<std::string_view, 3> kFields{"{gold}", "{hp}", "{item}"};

std::map<std::string, std::vector<std::string>, std::less<>>& texts() {
    static std::map<std::string, std::vector<std::string>, std::less<>> t;
    return t;
}

std::string trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r"), b = s.find_last_not_of(" \t\r");
    return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}

// What is wrong with a page, "" when nothing.
std::string page_fault(const std::string& page) {
    if (rt::utf8_decode(page).find(U'\uFFFD') != std::u32string::npos) return "the page is not UTF-8";
    if (page.find("%%%") != std::string::npos) return "a page never holds the list's end \"%%%\"";
    for (size_t at = page.find('{'); at != std::string::npos; at = page.find('{', at + 1)) {
        auto known = std::any_of(kFields.begin(), kFields.end(),
                                 [&](std::string_view f) { return page.compare(at, f.size(), f) == 0; });
        if (!known) return "unknown field at \"" + page.substr(at, 10) + "\"";
    }
    return "";
}

const Needed* needed(std::string_view name) {
    for (const Needed& n : kNeeded)
        if (name == n.name) return &n;
    return nullptr;
}

}  // namespace

bool load_messages(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot read the message texts";
        return false;
    }
    std::map<std::string, std::vector<std::string>, std::less<>> loaded;
    std::map<std::string, int, std::less<>> startLine;
    std::string line, current;
    int n = 0;
    auto fail = [&](int at, const std::string& what) {
        error = path + ":" + std::to_string(at) + ": " + what;
        return false;
    };
    while (std::getline(in, line)) {
        ++n;
        const std::string t = trim(line);
        if (t.empty() || t[0] == '#') continue;
        if (t[0] == '@') {
            current = trim(t.substr(1));
            if (!needed(current)) return fail(n, "no message text is called \"" + current + "\"");
            if (loaded.count(current)) return fail(n, "\"" + current + "\" is given twice");
            loaded[current];
            startLine[current] = n;
            continue;
        }
        if (t.size() < 2 || t.front() != '"' || t.back() != '"')
            return fail(n, "expected \"@ NAME\" or a page in double quotes");
        if (current.empty()) return fail(n, "a page before the first \"@ NAME\"");
        std::string page = t.substr(1, t.size() - 2);
        if (std::string why = page_fault(page); !why.empty()) return fail(n, why);
        loaded[current].push_back(std::move(page));
    }
    for (const Needed& need : kNeeded) {
        auto it = loaded.find(need.name);
        if (it == loaded.end()) return fail(n, "the text \"" + std::string(need.name) + "\" is missing");
        if (it->second.size() != need.pages)
            return fail(startLine[need.name], "\"" + std::string(need.name) + "\" needs " + std::to_string(need.pages) +
                                                  " page(s), has " + std::to_string(it->second.size()));
    }
    texts() = std::move(loaded);
    return true;
}

const std::vector<std::string>& message_pages(std::string_view name) {
    static const std::vector<std::string> none;
    auto it = texts().find(name);
    return it == texts().end() ? none : it->second;
}

std::string fill_field(std::string page, std::string_view field, std::string_view value) {
    for (size_t at = page.find(field); at != std::string::npos; at = page.find(field, at + value.size()))
        page.replace(at, field.size(), value);
    return page;
}

}  // namespace qm
