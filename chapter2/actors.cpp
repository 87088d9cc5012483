/*
 * Lets scenes steer actors by type name; each call acts on the first one not destroyed and does
 * nothing when there is none.
 */
#include "chapter2/actors.h"

#include "dialogue/links.h"
#include "runtime/api.h"

namespace qm {

rt::GameObject* actor(const char* type) {
    for (rt::GameObject* o : instances_named(type))
        if (!o->destroyed()) return o;
    return nullptr;
}

void actor_dirs(const char* type, double dirs) { actor_set(type, "dirs", dirs == 0 ? "0" : "1"); }

void actor_face(const char* type, double direction) {
    if (rt::GameObject* o = actor(type)) o->set_direction(direction);
}

void actor_pose(const char* type, const char* sprite, double speed) {
    rt::GameObject* o = actor(type);
    if (!o) return;
    const int s = rt::sprite_find(sprite);
    // A sprite already showing keeps its frame, so repeated calls don't restart the animation; an
    // unknown sprite name changes only the speed.
    if (s >= 0 && o->sprite_index != s) {
        o->sprite_index = s;
        o->image_index = 0;
    }
    o->image_speed = speed;
}

bool actor_set(const char* type, const char* field, const char* value) {
    rt::GameObject* o = actor(type);
    return o && o->setField(field, value);
}

}  // namespace qm
