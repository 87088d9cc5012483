// Playing the overworld's sound effects by name.
#pragma once

namespace qm {

// Plays the sound once; nothing when no sound has that name.
void play_sound(const char* name);

}  // namespace qm
