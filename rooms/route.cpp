/*
 * Decides by global.genocide what happens to a room's placed objects. The room creation code calls
 * these helpers with type names, and missing instances or sprites are passed over, so callers may
 * chain a lookup into a change without checking for null.
 */
#include "rooms/route.h"

#include <string>
#include <vector>

#include "core/globals.h"
#include "dialogue/links.h"
#include "overworld/talk.h"
#include "runtime/api.h"
#include "runtime/engine.h"

namespace qm {

bool killing_route() { return global.genocide == 1; }

void take_killing_route_pages() {
    if (!killing_route()) return;
    for (obj_interactregular* sign : rt::engine().all<obj_interactregular>()) {
        if (pages_of(sign->msg2).empty()) continue;
        // Cleared before the event is raised, so that the event's code already sees 0.
        sign->acted = 0;
        rt::engine().raiseUserEvent(sign, 1);
    }
}

void swap_sign_on_killing_route(int n, const char* gag) {
    if (!killing_route()) return;
    const std::vector<obj_interactregular*> signs = rt::engine().all<obj_interactregular>();
    if (n >= int(signs.size())) return;
    obj_interactregular* sign = signs[size_t(n)];
    if (rt::engine().registry.has(gag)) rt::engine().createByName(gag, sign->x, sign->y);
    // The sign goes even when the gag type is not registered.
    sign->destroy();
}

rt::GameObject* nth_named(const char* type, int n) {
    const std::vector<rt::GameObject*>& all = instances_named(type);
    return n < int(all.size()) ? all[size_t(n)] : nullptr;
}

bool keep_on_route(rt::GameObject* o, Route route) {
    if (!o) return false;
    // True when both sides agree: the killing route with Route::Killing, or any other game with
    // Route::Normal.
    if (killing_route() == (route == Route::Killing)) return true;
    o->destroy();
    return false;
}

void face_with_dirs(rt::GameObject* o, double direction) {
    if (!o) return;
    o->setField("dirs", "1");
    if (direction != kPlacedFacing) o->set_direction(direction);
}

void set_sprite_on_all(const char* type, const char* sprite) {
    const int s = rt::sprite_find(sprite);
    if (s < 0) return;
    for (rt::GameObject* o : instances_named(type)) o->sprite_index = s;
}

}  // namespace qm
