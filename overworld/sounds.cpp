/*
 * Looks a sound effect up by name and plays it unlooped.
 */
#include "overworld/sounds.h"

#include "runtime/api.h"

namespace qm {

void play_sound(const char* name) {
    int s = rt::sound_find(name);
    if (s >= 0) rt::audio_play_sound(s, 10, false);
}

}  // namespace qm
