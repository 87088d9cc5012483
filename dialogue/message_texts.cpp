/*
 * Keeps the loaded page texts in one map and hands them out by name. load_messages fills the map
 * through the shared text reader, giving it the list of required texts and the check for fields;
 * until it has run, message_pages finds nothing and returns an empty list. fill_field then works
 * on a copy of a page, so the stored text keeps its placeholders for the next use.
 */
#include "dialogue/message_texts.h"

#include <algorithm>
#include <array>

#include "dialogue/text_file.h"

namespace qm {

namespace {

// Every text the message table asks for, with its number of pages (or of
// alternatives, for the lines picked at random).
const TextNeed kNeeded[] = {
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
    {"persuade.0", 2}, {"persuade.1", 2}, {"persuade.2", 2}, {"persuade.3", 2}, {"persuade.4", 2},
    {"persuade.5", 1}, {"persuade.6", 2}, {"persuade.7", 2}, {"persuade.8", 1}, {"persuade.9", 1},
    {"lesson", 10},
};

// A new placeholder has to be added here before a page may use it, or unknown_field reports that
// page.
const std::array<std::string_view, 3> kFields{"{gold}", "{hp}", "{item}"};

TextMap& texts() {
    static TextMap t;
    return t;
}

// Returns the complaint about the first "{" that does not start a known field, or an empty string
// when the page passes. "{gold} {foo} left" passes the first brace and reports "{foo} left", at
// most ten characters from the brace on.
std::string unknown_field(const std::string& page) {
    for (size_t at = page.find('{'); at != std::string::npos; at = page.find('{', at + 1)) {
        // compare() stops at the page's end, so a cut-off "{go" there counts as unknown.
        auto known = std::any_of(kFields.begin(), kFields.end(),
                                 [&](std::string_view f) { return page.compare(at, f.size(), f) == 0; });
        if (!known) return "unknown field at \"" + page.substr(at, 10) + "\"";
    }
    return "";
}

}  // namespace

bool load_messages(const std::string& path, std::string& error) {
    return read_text_file(path, "message text", kNeeded, unknown_field, texts(), error);
}

const std::vector<std::string>& message_pages(std::string_view name) {
    static const std::vector<std::string> none;
    auto it = texts().find(name);
    return it == texts().end() ? none : it->second;
}

std::string fill_field(std::string page, std::string_view field, std::string_view value) {
    // Searching on behind the inserted value keeps a value that itself contains the field from
    // being replaced again without end. In "{gold} G" with "120" the search resumes at index 3.
    for (size_t at = page.find(field); at != std::string::npos; at = page.find(field, at + value.size()))
        page.replace(at, field.size(), value);
    return page;
}

}  // namespace qm
