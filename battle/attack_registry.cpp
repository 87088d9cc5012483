/*
 * Keeps attack scripts by name, with a second map from number to name. A run by number is turned
 * into a run by name, so both ways share the same counting, tracing and error path.
 */
#include "battle/attack_registry.h"

#include <iostream>
#include <unordered_map>

#include "core/strings.h"
#include "runtime/engine.h"

namespace qm {

namespace {

struct Registry {
    std::unordered_map<std::string, AttackScript> byName;
    std::unordered_map<long, std::string> nameOf;
    long runs = 0;
};

// Created on first use, so registration works however early it is called.
Registry& reg() {
    static Registry r;
    return r;
}

}  // namespace

void attack_register(const std::string& name, double number, AttackScript fn) {
    reg().byName[name] = std::move(fn);
    // Registering a name again under another number leaves the earlier number pointing to it as
    // well.
    if (number != 0) reg().nameOf[long(number)] = name;
}

bool attack_run(const std::string& name) {
    auto it = reg().byName.find(name);
    if (it == reg().byName.end()) {
        std::cerr << "battle: no attack script named " << name << "\n";
        return false;
    }
    // Counted before the script is called, so attacks_run already includes a script while it runs.
    ++reg().runs;
    rt::engine().trace.emit("attack", {{"name", name}});
    it->second();
    return true;
}

bool attack_run_number(double number) {
    std::string name = attack_name(number);
    if (name.empty()) {
        std::cerr << "battle: no attack script number " << string_num(number) << "\n";
        return false;
    }
    return attack_run(name);
}

double attack_number(const std::string& name) {
    // A plain search in no fixed order: a name with several numbers may give any of them.
    for (const auto& [n, s] : reg().nameOf)
        if (s == name) return double(n);
    return 0;
}

std::string attack_name(double number) {
    auto it = reg().nameOf.find(long(number));
    return it == reg().nameOf.end() ? std::string() : it->second;
}

bool attack_exists(const std::string& name) { return reg().byName.count(name) != 0; }

long attacks_run() { return reg().runs; }

}  // namespace qm
