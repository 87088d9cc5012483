/*
 * Holds the scene texts of all loaded chapters in one map by name, with a record of which path
 * gave which names. Loading reads into a temporary map, checks for clashes and then stores, so a
 * failed load leaves the stored pages alone.
 */
#include "scenes/scene_texts.h"

#include <algorithm>
#include <map>

namespace qm {

namespace {

// A static inside the function is built on first use, so callers don't depend on the order in
// which files initialise their globals.
TextMap& texts() {
    static TextMap t;
    return t;
}

// Which file gave each chapter's texts, so that reloading a file replaces
// its own texts only.
std::map<std::string, std::vector<std::string>>& owners() {
    static std::map<std::string, std::vector<std::string>> o;
    return o;
}

}  // namespace

bool load_scene_texts(const std::string& path, std::span<const TextNeed> needs, std::string& error) {
    TextMap loaded;
    if (!read_text_file(path, "scene text", needs, nullptr, loaded, error)) return false;
    std::vector<std::string>& mine = owners()[path];
    for (const auto& [name, pages] : loaded) {
        // A known name is a clash unless this same path gave it before, which is what lets a file
        // be loaded again.
        const bool givenElsewhere =
            texts().count(name) && std::find(mine.begin(), mine.end(), name) == mine.end();
        if (givenElsewhere) {
            error = path + ": \"" + name + "\" is a scene text of another chapter too";
            return false;
        }
    }
    mine.clear();
    for (auto& [name, pages] : loaded) {
        mine.push_back(name);
        texts()[name] = std::move(pages);
    }
    return true;
}

const std::vector<std::string>& scene_text(std::string_view name) {
    // The function returns a reference, so a miss needs an empty list that outlives the call.
    static const std::vector<std::string> none;
    auto it = texts().find(name);
    return it == texts().end() ? none : it->second;
}

}  // namespace qm
