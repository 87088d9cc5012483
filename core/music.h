// The music operations of the rooms' creation code. Area music plays looped
// at priority 10; a room that starts its music also resumes it, which brings
// it back after the battle warning paused every sound.
#pragma once

namespace qm {

// Plays `name` looped unless it is playing, then resumes it if paused.
void music_start(const char* name);
void music_resume(const char* name);
void music_stop(const char* name);
void music_pause_if_playing(const char* name);
// Plays `name` looped without asking whether it plays.
void music_play(const char* name);
bool music_playing(const char* name);
// Fades `name` to silence over 500 ms; it keeps playing, so a later start
// finds it playing and does nothing.
void music_silence(const char* name);
// Fades the gain of `name` to `gain` over `ms` milliseconds.
void music_fade(const char* name, double gain, int ms);
// The circus tents' music: started, or faded back in from a silence, then
// resumed if paused.
void music_circus();

}  // namespace qm
