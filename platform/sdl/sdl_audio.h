// Sound through SDL_mixer. Each sound instance plays on its own channel; a
// sound with a file (SoundAsset::file) plays the file, any other one a
// synthesised stand-in (cached per sound; music stand-ins loop their short
// loop until the runtime stops them at the music's length). Without an audio
// device it logs once to stderr and stays silent; the runtime's Audio state
// goes on the same either way.
//
// Pitch: a pitch other than 1 at the start plays a resampled copy (cached per
// sound and pitch); later pitch changes and seeking are not heard (SDL_mixer
// cannot change a playing chunk), the runtime's state follows them all the same.
#pragma once

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/audio.h"

namespace rt::sdl {

class SdlAudioDevice : public rt::AudioDevice {
public:
    SdlAudioDevice();
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    // Opens the device (44.1 kHz, 16-bit stereo); false when there is none
    // (logged once), after which every call is a no-op.
    bool open();
    bool ok() const { return ok_; }

    void start(int instance, const rt::SoundAsset& s, bool loop, double gain, double pitch) override;
    void stop(int instance) override;
    void pause(int instance, bool paused) override;
    void setGain(int instance, double gain) override;
    void setPitch(int instance, double pitch) override;
    void seek(int instance, double seconds) override;

    // For tests: the channel an instance plays on (-1 for none).
    int channelOf(int instance) const;

private:
    struct Clip {
        void* chunk = nullptr;      // Mix_Chunk*
        std::vector<uint8_t> pcm;   // owns the samples of a stand-in or resampled copy
    };
    Clip* clipFor(const rt::SoundAsset& s, double pitch);
    int freeChannel();

    bool ok_ = false, tried_ = false, logged_ = false;
    int rate_ = 44100;
    int channels_ = 0;
    std::map<std::pair<std::string, int>, Clip> clips_;  // (sound, pitch in 1/100) -> clip
    std::unordered_map<int, int> channelOf_;            // instance -> channel
    std::vector<int> instanceOn_;                       // channel -> instance (0: none)
};

}  // namespace rt::sdl
