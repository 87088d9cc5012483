// Audio state: every playing sound instance with its gain, fades, pitch and
// position, kept whether or not a device plays it. Each sound plays for its
// own length, so a scene that waits for a song behaves the same headless.
#pragma once

#include <string>
#include <vector>

#include "runtime/assets.h"

namespace rt {

// What a device must do to follow the state; the SDL platform plays it,
// headless runs have none.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual void start(int instance, const SoundAsset& s, bool loop, double gain, double pitch) = 0;
    virtual void stop(int instance) = 0;
    virtual void pause(int instance, bool paused) = 0;
    virtual void setGain(int instance, double gain) = 0;
    virtual void setPitch(int instance, double pitch) = 0;
    virtual void seek(int /*instance*/, double /*seconds*/) {}
};

struct SoundInstance {
    int id = 0;         // instance ids start at 100000, sound indices are below
    int sound = -1;
    int priority = 0;
    bool loop = false;
    bool paused = false;
    double position = 0;  // seconds played
    double pitch = 1;
};

class Audio {
public:
    static constexpr int kFirstInstance = 100000;

    explicit Audio(const SoundStore* sounds = nullptr) : sounds_(sounds) {}
    void setStore(const SoundStore* s) { sounds_ = s; }
    void setDevice(AudioDevice* d) { device_ = d; }
    // Called when a sound starts (for the trace).
    void setOnStart(void (*fn)(void*, const std::string&), void* ctx) { onStart_ = fn; onStartCtx_ = ctx; }

    // `id` below: a sound index (acts on the asset and all its instances) or
    // an instance id. Unknown ids do nothing.
    //
    // An instance advances by pitch / fps seconds each step() unless paused,
    // and ends by itself when its position reaches the asset's length (a
    // looping one wraps). Gain lives per asset: setGain on an instance id acts
    // on its asset; ms <= 0 is immediate, otherwise the gain moves linearly,
    // (1000 / fps) ms a step, and equals the target exactly once the fade is
    // done. The device (if set) is told of every change, and onStart (if set)
    // gets the sound's name whenever a sound starts.
    int play(int sound, int priority, bool loop);  // returns the instance id, -1 for an unknown sound
    void stop(int id);
    void stopAll();
    void pause(int id);
    void resume(int id);
    void pauseAll();
    void resumeAll();
    bool isPlaying(int id) const;  // paused instances count as playing
    bool isPaused(int id) const;
    // Gain of a sound asset (instances follow their asset) faded over ms.
    void setGain(int id, double gain, double ms);
    double gain(int id) const;
    void setPitch(int id, double pitch);
    double trackPosition(int id) const;
    void setTrackPosition(int id, double seconds);

    // Advances every instance by one frame at `fps`: fades, positions, and
    // ends sounds that reached their length.
    void step(double fps);

    const std::vector<SoundInstance>& instances() const { return instances_; }
    struct AssetState {
        // perFrameMs: the gain change per millisecond of the running fade.
        double gain = 1, target = 1, perFrameMs = 0, remainingMs = 0;
    };
    const AssetState& assetState(int sound) const;

private:
    AssetState& asset(int sound);
    SoundInstance* instance(int id);
    const SoundInstance* instance(int id) const;
    double lengthOf(int sound) const;

    const SoundStore* sounds_ = nullptr;
    AudioDevice* device_ = nullptr;
    std::vector<SoundInstance> instances_;
    mutable std::vector<AssetState> assets_;
    int nextId_ = kFirstInstance;
    void (*onStart_)(void*, const std::string&) = nullptr;
    void* onStartCtx_ = nullptr;
};

}  // namespace rt
