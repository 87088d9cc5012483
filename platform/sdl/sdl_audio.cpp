/*
 * Plays sound instances on SDL_mixer channels once open() has succeeded; until then the playback
 * calls return at once. start() gets a clip from the cache, takes an idle channel and records the
 * pair in both channelOf_ and instanceOn_. The later calls find their channel through channelOf(),
 * which accepts a pair only when both tables agree. Clips stay cached until the destructor,
 * because playing channels read their samples.
 */
#include "platform/sdl/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace rt::sdl {

namespace {

Mix_Chunk* chunk(void* p) { return static_cast<Mix_Chunk*>(p); }
int volumeOf(double gain) { return int(std::lround(std::clamp(gain, 0.0, 1.0) * MIX_MAX_VOLUME)); }
// Pitch in hundredths, from 5 to 2000: 1.5 becomes 150, and 1.004 becomes 100 and so shares the
// plain clip.
int pitchKey(double pitch) { return int(std::lround(std::clamp(pitch, 0.05, 20.0) * 100)); }

// A copy of 16-bit stereo samples played `pitch` times faster (linear interpolation).
std::vector<uint8_t> resample(const int16_t* in, size_t frames, double pitch) {
    // 1000 frames at pitch 2 give 500. `frames` must be at least 1, since frames - 1 is used as
    // the last index.
    size_t outFrames = std::max<size_t>(1, size_t(double(frames) / pitch));
    std::vector<uint8_t> bytes(outFrames * 4);
    int16_t* out = reinterpret_cast<int16_t*>(bytes.data());
    for (size_t i = 0; i < outFrames; ++i) {
        // At pitch 1.5 output frame 3 reads position 4.5, halfway between input frames 4 and 5.
        // Past the end the last frame is repeated.
        double src = double(i) * pitch;
        size_t a = std::min(frames - 1, size_t(src));
        size_t b = std::min(frames - 1, a + 1);
        double t = src - double(a);
        for (int c = 0; c < 2; ++c)
            out[2 * i + size_t(c)] = int16_t(std::lround(in[2 * a + size_t(c)] * (1 - t) + in[2 * b + size_t(c)] * t));
    }
    return bytes;
}

}  // namespace

SdlAudioDevice::SdlAudioDevice() = default;

SdlAudioDevice::~SdlAudioDevice() {
    if (!ok_) return;
    // Channels stop before their chunks are freed, and the chunks go before the mixer closes.
    Mix_HaltChannel(-1);
    for (auto& [key, clip] : clips_)
        if (clip.chunk) Mix_FreeChunk(chunk(clip.chunk));
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioDevice::open() {
    // The device is tried once; later calls return the first result.
    if (tried_) return ok_;
    tried_ = true;
    auto fail = [&](const char* what) {
        if (!logged_) std::fprintf(stderr, "quillmoor: no sound (%s: %s); the game runs silent\n", what, SDL_GetError());
        logged_ = true;
        return false;
    };
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return fail("no audio device");
    Mix_Init(MIX_INIT_OGG);
    // No format changes allowed: SDL converts, so stand-ins can be made in this format.
    if (Mix_OpenAudioDevice(44100, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return fail("cannot open the audio device");
    }
    int freq = 44100, ch = 2;
    Uint16 fmt = AUDIO_S16SYS;
    Mix_QuerySpec(&freq, &fmt, &ch);
    rate_ = freq;
    channels_ = Mix_AllocateChannels(64);
    // 0 marks a channel without an instance, so instance numbers must not be 0.
    instanceOn_.assign(size_t(channels_), 0);
    ok_ = true;
    return true;
}

SdlAudioDevice::Clip* SdlAudioDevice::clipFor(const rt::SoundAsset& s, double pitch) {
    auto key = std::make_pair(s.name, pitchKey(pitch));
    auto it = clips_.find(key);
    if (it != clips_.end()) return it->second.chunk ? &it->second : nullptr;
    // The entry exists before loading, so a sound that fails leaves a null chunk and is not tried
    // again. The reference survives the recursive call below because std::map does not move its
    // nodes.
    Clip& clip = clips_[key];
    if (key.second != 100) {  // a resampled copy of the plain clip
        Clip* base = clipFor(s, 1.0);
        if (!base) return nullptr;
        Mix_Chunk* b = chunk(base->chunk);
        // A frame is 4 bytes: two channels of 16 bits.
        clip.pcm = resample(reinterpret_cast<const int16_t*>(b->abuf), b->alen / 4, key.second / 100.0);
    } else {
        if (!s.file.empty()) {
            if (Mix_Chunk* c = Mix_LoadWAV(s.file.c_str())) {
                clip.chunk = c;
                return &clip;
            }
            std::fprintf(stderr, "quillmoor: %s: %s; using the stand-in\n", s.file.c_str(), Mix_GetError());
        }
        double seconds = s.kind == rt::SoundKind::Music ? rt::synth_loop_seconds(s) : s.length;
        std::vector<int16_t> pcm = rt::synth_sound(s, rate_, seconds);
        // Two silent frames stand in for an empty result, so the chunk has samples to point at.
        if (pcm.empty()) pcm.assign(4, 0);
        clip.pcm.resize(pcm.size() * 2);
        std::memcpy(clip.pcm.data(), pcm.data(), clip.pcm.size());
    }
    // The chunk borrows clip.pcm, which must not be resized from here on.
    clip.chunk = Mix_QuickLoad_RAW(clip.pcm.data(), Uint32(clip.pcm.size()));
    return clip.chunk ? &clip : nullptr;
}

int SdlAudioDevice::freeChannel() {
    // A paused channel still counts as playing and is not handed out.
    for (int c = 0; c < channels_; ++c)
        if (!Mix_Playing(c)) return c;
    // With 64 busy channels this asks for 96 and returns channel 64, the first new one.
    int grown = Mix_AllocateChannels(channels_ + 32);
    if (grown <= channels_) return -1;
    int first = channels_;
    channels_ = grown;
    instanceOn_.resize(size_t(channels_), 0);
    return first;
}

void SdlAudioDevice::start(int instance, const rt::SoundAsset& s, bool loop, double gain, double pitch) {
    if (!ok_) return;
    stop(instance);
    Clip* clip = clipFor(s, pitch);
    if (!clip) return;
    int ch = freeChannel();
    if (ch < 0) return;
    bool standInMusic = s.kind == rt::SoundKind::Music && s.file.empty();
    int loops = (loop || standInMusic) ? -1 : 0;
    // Set before playing, so the sound does not begin at the volume of the channel's last user.
    Mix_Volume(ch, volumeOf(gain));
    if (Mix_PlayChannel(ch, chunk(clip->chunk), loops) < 0) return;
    // A sound that ran out by itself leaves its entries behind; they are dropped here when its
    // channel is reused.
    int old = instanceOn_[size_t(ch)];
    if (old) channelOf_.erase(old);
    instanceOn_[size_t(ch)] = instance;
    channelOf_[instance] = ch;
}

// A finished sound still reports its channel until start() gives that channel to another instance.
int SdlAudioDevice::channelOf(int instance) const {
    auto it = channelOf_.find(instance);
    if (it == channelOf_.end()) return -1;
    return instanceOn_[size_t(it->second)] == instance ? it->second : -1;
}

void SdlAudioDevice::stop(int instance) {
    if (!ok_) return;
    int ch = channelOf(instance);
    if (ch >= 0) {
        Mix_HaltChannel(ch);
        instanceOn_[size_t(ch)] = 0;
    }
    channelOf_.erase(instance);
}

void SdlAudioDevice::pause(int instance, bool paused) {
    if (!ok_) return;
    int ch = channelOf(instance);
    if (ch < 0) return;
    if (paused) Mix_Pause(ch);
    else Mix_Resume(ch);
}

void SdlAudioDevice::setGain(int instance, double gain) {
    if (!ok_) return;
    int ch = channelOf(instance);
    if (ch >= 0) Mix_Volume(ch, volumeOf(gain));
}

void SdlAudioDevice::setPitch(int, double) {}
void SdlAudioDevice::seek(int, double) {}

}  // namespace rt::sdl
