/*
 * Controls music by sound name, looking the index up on each call; a negative index means the name
 * is unknown, and the call then does nothing. Playing, pausing and gain are separate states, so
 * starting a track may mean playing it, resuming it or, for the circus, raising its gain.
 */
#include "core/music.h"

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

void music_start(const char* name) {
    if (!music_playing(name)) music_play(name);
    // A track that counts as playing but is paused skips music_play, so this call is what makes it
    // heard again.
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

void music_silence(const char* name) { music_fade(name, 0, 500); }

void music_fade(const char* name, double gain, int ms) {
    int s = rt::sound_find(name);
    if (s >= 0) rt::audio_sound_gain(s, gain, ms);
}

void music_circus() {
    int s = rt::sound_find("mus_circus");
    if (s < 0) return;
    // After music_silence the track still plays at gain 0, so it is faded up to 1 instead of being
    // started a second time.
    if (!rt::audio_is_playing(s)) music_play("mus_circus");
    else rt::audio_sound_gain(s, 1, 500);
    music_resume("mus_circus");
}

}  // namespace qm
