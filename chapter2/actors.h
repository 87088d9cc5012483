// The story's actors as the late scenes of the chapter move them: the
// bullies, the guide and others placed by the rooms are found by their
// type names, so a scene goes on (and never waits) when one is not there.
#pragma once

#include "runtime/object.h"

namespace qm {

// The first live instance of the type named `type`; null when none.
rt::GameObject* actor(const char* type);

// `dirs` 1: the actor's sprite follows its facing; 0: the scene poses it.
void actor_dirs(const char* type, double dirs);
void actor_face(const char* type, double direction);
// Shows `sprite` (unknown names change nothing) animated at `speed`.
void actor_pose(const char* type, const char* sprite, double speed);
// Sets a field by its text; false when there is no actor or it refuses.
bool actor_set(const char* type, const char* field, const char* value);

}  // namespace qm
