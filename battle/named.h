// Reaching object types that later subsystems define (the player, the
// attack objects, the dialogue's cursors) by their type names, so the battle
// needs none of their code. A name that no subsystem registered has no
// instances.
#pragma once

#include <string_view>

#include "runtime/object.h"

namespace qm {

const rt::TypeInfo* type_named(std::string_view name);
rt::GameObject* first_named(std::string_view name);
bool exists_named(std::string_view name);
void destroy_all_named(std::string_view name);
// Raises user event n on every live instance of the type.
void event_user_named(std::string_view name, int n);
// Creates an instance of a registered type; null, with a message on stderr,
// when no subsystem registered it.
rt::GameObject* create_named(std::string_view name, double x, double y);

// Sprite and sound indices by name (-1 when the manifests lack them) and
// font numbers by name (0 when unknown).
int spr(std::string_view name);
int snd(std::string_view name);
int fnt(std::string_view name);
// Plays a sound once at priority 10, as every battle sound is played.
void play_sfx(std::string_view name);

}  // namespace qm
