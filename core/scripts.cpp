/*
 * Keeps one map from script names to callables, shared by registration, lookup and execution.
 */
#include "core/scripts.h"

#include <cstdio>
#include <unordered_map>

namespace qm {

namespace {
std::unordered_map<std::string, std::function<void()>>& table() {
    // Built on first use, so scripts can be registered even during static initialisation.
    static std::unordered_map<std::string, std::function<void()>> t;
    return t;
}
}  // namespace

// Registering a name again replaces its earlier script.
void script_register(const std::string& name, std::function<void()> fn) { table()[name] = std::move(fn); }

bool script_exists(const std::string& name) { return table().count(name) != 0; }

bool script_execute(const std::string& name) {
    auto it = table().find(name);
    if (it == table().end()) {
        std::fprintf(stderr, "quillmoor: no script named \"%s\"\n", name.c_str());
        return false;
    }
    it->second();
    return true;
}

}  // namespace qm
