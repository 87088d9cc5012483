/*
 * Keeps the list of sounds being played and moves it on in game time, passing changes to a device
 * if there is one. play() adds an instance and step(), called once per frame, runs the fades,
 * advances the positions and removes what has ended, so the timing is the same without a device.
 * An id from kFirstInstance up names one instance; a lower one is a sound index and stands for the
 * instances of that sound. Gain and fades belong to the sound and are shared by its instances,
 * while pitch, pause and position belong to the single instance.
 */
#include "runtime/audio.h"

#include <algorithm>
#include <cmath>

namespace rt {

namespace {
// Fades and positions count in floating steps; what is left below this is done.
constexpr double kMsEpsilon = 1e-6;
// Sixty steps of 1/60 s may add up to slightly less than 1; this margin lets a sound of 1 s still
// end on that step.
constexpr double kSecondsEpsilon = 1e-9;
}  // namespace

Audio::AssetState& Audio::asset(int sound) {
    if (sound < 0) {
        static AssetState scratch;
        // Reset on each call, so whatever was written for a negative index is lost and the next
        // caller sees defaults.
        scratch = {};
        return scratch;
    }
    // Grows on demand, which can move the states; do not hold a returned reference across another
    // call.
    if (size_t(sound) >= assets_.size()) assets_.resize(size_t(sound) + 1);
    return assets_[size_t(sound)];
}

const Audio::AssetState& Audio::assetState(int sound) const {
    static const AssetState none;
    // The const lookup does not grow the list; a sound without a state yet reads as the defaults.
    if (sound < 0 || size_t(sound) >= assets_.size()) return none;
    return assets_[size_t(sound)];
}

SoundInstance* Audio::instance(int id) {
    // A sound index is not an instance, so it gives null here, and setGain() and gain() then try
    // it as a sound. The pointer found dangles once stop() removes that instance.
    if (id < kFirstInstance) return nullptr;
    for (SoundInstance& s : instances_)
        if (s.id == id) return &s;
    return nullptr;
}

const SoundInstance* Audio::instance(int id) const {
    if (id < kFirstInstance) return nullptr;
    for (const SoundInstance& s : instances_)
        if (s.id == id) return &s;
    return nullptr;
}

double Audio::lengthOf(int sound) const {
    // Length 0 stands for unknown: step() ends such a sound at once, or holds it at its start if
    // it loops.
    if (!sounds_ || !sounds_->valid(sound)) return 0;
    return sounds_->get(sound).length;
}

namespace {
// The instances an id names: the one instance, or every instance of a sound.
template <class Vec, class Fn>
void forEach(Vec& instances, int id, int firstInstance, Fn fn) {
    for (auto& s : instances)
        if (id >= firstInstance ? s.id == id : s.sound == id) fn(s);
}
}  // namespace

int Audio::play(int sound, int priority, bool loop) {
    if (!sounds_ || !sounds_->valid(sound)) return -1;
    SoundInstance s;
    s.id = nextId_++;
    s.sound = sound;
    s.priority = priority;
    s.loop = loop;
    instances_.push_back(s);
    const SoundAsset& a = sounds_->get(sound);
    // Starts at the sound's present gain, so an instance begun in the middle of a fade joins it at
    // the right level.
    if (device_) device_->start(s.id, a, loop, asset(sound).gain, s.pitch);
    // Called last, when the instance is already listed and isPlaying() is true for it.
    if (onStart_) onStart_(onStartCtx_, a.name);
    return s.id;
}

void Audio::stop(int id) {
    if (id < 0) return;
    auto names = [&](const SoundInstance& s) { return id >= kFirstInstance ? s.id == id : s.sound == id; };
    // The device is told first, because the instance ids are gone once the list is trimmed.
    for (const SoundInstance& s : instances_)
        if (names(s) && device_) device_->stop(s.id);
    std::erase_if(instances_, names);
}

void Audio::stopAll() {
    if (device_)
        for (const SoundInstance& s : instances_) device_->stop(s.id);
    instances_.clear();
}

void Audio::pause(int id) {
    if (id < 0) return;
    forEach(instances_, id, kFirstInstance, [&](SoundInstance& s) {
        // Skipping instances already paused means the device hears only real changes.
        if (s.paused) return;
        s.paused = true;
        if (device_) device_->pause(s.id, true);
    });
}

void Audio::resume(int id) {
    if (id < 0) return;
    forEach(instances_, id, kFirstInstance, [&](SoundInstance& s) {
        if (!s.paused) return;
        s.paused = false;
        if (device_) device_->pause(s.id, false);
    });
}

void Audio::pauseAll() {
    for (SoundInstance& s : instances_)
        if (!s.paused) {
            s.paused = true;
            if (device_) device_->pause(s.id, true);
        }
}

// Also resumes instances that were paused one by one through pause().
void Audio::resumeAll() {
    for (SoundInstance& s : instances_)
        if (s.paused) {
            s.paused = false;
            if (device_) device_->pause(s.id, false);
        }
}

// A paused instance still counts as playing, since it stays in the list.
bool Audio::isPlaying(int id) const {
    if (id < 0) return false;
    bool any = false;
    forEach(instances_, id, kFirstInstance, [&](const SoundInstance&) { any = true; });
    return any;
}

bool Audio::isPaused(int id) const {
    if (id < 0) return false;
    bool any = false;
    forEach(instances_, id, kFirstInstance, [&](const SoundInstance& s) { any = any || s.paused; });
    return any;
}

// An instance id is turned into its sound, so the change reaches the other instances of that sound
// too. A NaN gain or an unknown id is ignored.
void Audio::setGain(int id, double gain, double ms) {
    int sound = -1;
    if (const SoundInstance* s = instance(id)) {
        sound = s->sound;
    } else if (id >= 0 && id < kFirstInstance && sounds_ && sounds_->valid(id)) {
        sound = id;
    }
    if (sound < 0 || std::isnan(gain)) return;
    gain = std::max(0.0, gain);
    AssetState& a = asset(sound);
    a.target = gain;
    // Written this way so that a NaN time also takes effect at once, and any running fade is
    // cancelled.
    if (!(ms > 0)) {
        a.remainingMs = 0;
        a.perFrameMs = 0;
        if (a.gain != gain) {
            a.gain = gain;
            if (device_)
                for (const SoundInstance& s : instances_)
                    if (s.sound == sound) device_->setGain(s.id, gain);
        }
        return;
    }
    a.remainingMs = ms;
    // Change per millisecond: from 1 to 0 in 500 ms is -0.002, which at 50 fps makes -0.04 per
    // step over 25 steps.
    a.perFrameMs = (gain - a.gain) / ms;
}

double Audio::gain(int id) const {
    if (const SoundInstance* s = instance(id)) return assetState(s->sound).gain;
    if (id >= 0 && id < kFirstInstance && sounds_ && sounds_->valid(id)) return assetState(id).gain;
    return 0;
}

void Audio::setPitch(int id, double pitch) {
    if (id < 0 || std::isnan(pitch)) return;
    pitch = std::max(0.0, pitch);
    forEach(instances_, id, kFirstInstance, [&](SoundInstance& s) {
        if (s.pitch == pitch) return;
        s.pitch = pitch;
        if (device_) device_->setPitch(s.id, pitch);
    });
}

double Audio::trackPosition(int id) const {
    if (id < 0) return 0;
    // For a sound index the first match is the oldest instance, as play() appends.
    for (const SoundInstance& s : instances_)
        if (id >= kFirstInstance ? s.id == id : s.sound == id) return s.position;
    return 0;
}

void Audio::setTrackPosition(int id, double seconds) {
    if (id < 0 || std::isnan(seconds)) return;
    seconds = std::max(0.0, seconds);
    forEach(instances_, id, kFirstInstance, [&](SoundInstance& s) {
        double len = lengthOf(s.sound);
        // A loop wraps: 7 s in a 3 s loop becomes 1 s. Otherwise a position past the end stays,
        // and step() ends the instance unless it is paused.
        s.position = s.loop && len > 0 ? std::fmod(seconds, len) : seconds;
        if (device_) device_->seek(s.id, s.position);
    });
}

void Audio::step(double fps) {
    if (!(fps > 0)) return;
    const double frameMs = 1000.0 / fps;

    // Fades run on even while the instances are paused or none exists, because they belong to the
    // sound.
    for (size_t sound = 0; sound < assets_.size(); ++sound) {
        AssetState& a = assets_[sound];
        if (a.remainingMs <= 0) continue;
        // The last step sets the target itself, so rounding from the earlier additions does not
        // remain.
        if (a.remainingMs <= frameMs + kMsEpsilon) {
            a.gain = a.target;
            a.remainingMs = 0;
            a.perFrameMs = 0;
        } else {
            a.gain += a.perFrameMs * frameMs;
            a.remainingMs -= frameMs;
        }
        if (device_)
            for (const SoundInstance& s : instances_)
                if (s.sound == int(sound)) device_->setGain(s.id, a.gain);
    }

    // Collected first and stopped after the loop, since stop() erases from the list being walked.
    std::vector<int> ended;
    for (SoundInstance& s : instances_) {
        if (s.paused) continue;
        // Pitch scales the speed: at pitch 2 and 60 fps a step covers 1/30 s. Pitch 0 holds the
        // position.
        s.position += s.pitch / fps;
        double len = lengthOf(s.sound);
        if (s.position + kSecondsEpsilon < len) continue;
        if (!s.loop) {
            ended.push_back(s.id);
        } else if (len > 0) {
            // Keeps the overshoot, so 3.01 s in a 3 s loop goes on at 0.01 s.
            s.position = std::fmod(s.position, len);
            // The margin above also lets a position just short of the end through, which fmod
            // leaves unchanged; it counts as the start.
            if (len - s.position <= kSecondsEpsilon) s.position = 0;
        } else {
            s.position = 0;  // a loop without length goes on at its start
        }
    }
    for (int id : ended) stop(id);
}

}  // namespace rt
