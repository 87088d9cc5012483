/*
 * Looks tracks up by name and starts, stops, pauses or resumes them as looping area music; a name
 * that is not found does nothing.
 */
#include "rooms/music.h"

#include "runtime/api.h"

namespace qm {

namespace {
constexpr int kAreaPriority = 10;
}

bool music_playing(const char* name) {
    int s = rt::sound_find(name);
    return s >= 0 && rt::audio_is_playing(s);
}

void music_play(const char* name) {
    int s = rt::sound_find(name);
    if (s >= 0) rt::audio_play_sound(s, kAreaPriority, true);
}

// A running track is not restarted, and the resume covers one that was paused.
void music_start(const char* name) {
    if (!music_playing(name)) music_play(name);
    music_resume(name);
}

void music_resume(const char* name) {
    int s = rt::sound_find(name);
    if (s >= 0 && rt::audio_is_paused(s)) rt::audio_resume_sound(s);
}

void music_stop(const char* name) {
    int s = rt::sound_find(name);
    if (s >= 0) rt::audio_stop_sound(s);
}

void music_pause_if_playing(const char* name) {
    int s = rt::sound_find(name);
    if (s >= 0 && rt::audio_is_playing(s)) rt::audio_pause_sound(s);
}

}  // namespace qm
