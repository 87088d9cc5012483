/*
 * Finds, creates, destroys and signals objects by type name through the engine's registry, and
 * turns asset names into indices. type_named() is the gate for the object calls: an unknown name
 * makes lookups and broadcasts do nothing, while create_named() also reports it.
 */
#include "battle/named.h"

#include <iostream>
#include <string>

#include "runtime/api.h"

namespace qm {

const rt::TypeInfo* type_named(std::string_view name) { return rt::engine().registry.find(std::string(name)); }

rt::GameObject* first_named(std::string_view name) {
    const rt::TypeInfo* t = type_named(name);
    if (!t) return nullptr;
    for (rt::GameObject* o : rt::engine().all(*t))
        if (!o->destroyed()) return o;
    return nullptr;
}

bool exists_named(std::string_view name) { return first_named(name) != nullptr; }

void destroy_all_named(std::string_view name) {
    const rt::TypeInfo* t = type_named(name);
    if (!t) return;
    // Works on a copy of the list, so that objects created or removed by a destroy handler do not
    // disturb the loop.
    std::vector<rt::GameObject*> list = rt::engine().all(*t);
    for (rt::GameObject* o : list)
        if (!o->destroyed()) o->destroy();
}

void event_user_named(std::string_view name, int n) {
    const rt::TypeInfo* t = type_named(name);
    if (!t) return;
    std::vector<rt::GameObject*> list = rt::engine().all(*t);
    for (rt::GameObject* o : list) rt::event_user(*o, n);
}

rt::GameObject* create_named(std::string_view name, double x, double y) {
    if (!type_named(name)) {
        std::cerr << "battle: no object type " << name << " is registered\n";
        return nullptr;
    }
    return rt::engine().createByName(std::string(name), x, y);
}

int spr(std::string_view name) { return rt::sprite_find(name); }
int snd(std::string_view name) { return rt::sound_find(name); }

int fnt(std::string_view name) {
    int f = rt::engine().fonts.find(name);
    return f < 0 ? 0 : f;
}

void play_sfx(std::string_view name) {
    int s = snd(name);
    // A sound that the lookup does not know is skipped silently.
    if (s >= 0) rt::audio_play_sound(s, 10, false);
}

}  // namespace qm
