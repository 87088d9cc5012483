// Audio state: instances, lengths, gain fades in frames, pitch, pause, device calls.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/assets.h"
#include "runtime/audio.h"

namespace {

using rt::Audio;

// Turns each device call into one line of text and keeps them in call order, so a test can compare
// the whole sequence at once; a missing, extra or reordered call makes the vectors differ. The
// exact wording built here is what the expected strings in the device test must match.
class RecordingDevice : public rt::AudioDevice {
public:
    std::vector<std::string> calls;
    void start(int instance, const rt::SoundAsset& s, bool loop, double gain, double pitch) override {
        calls.push_back("start " + std::to_string(instance) + " " + s.name + (loop ? " loop" : "") +
                        " gain=" + num(gain) + " pitch=" + num(pitch));
    }
    void stop(int instance) override { calls.push_back("stop " + std::to_string(instance)); }
    void pause(int instance, bool paused) override {
        calls.push_back((paused ? "pause " : "resume ") + std::to_string(instance));
    }
    void setGain(int instance, double gain) override {
        calls.push_back("gain " + std::to_string(instance) + " " + num(gain));
    }
    void setPitch(int instance, double pitch) override {
        calls.push_back("pitch " + std::to_string(instance) + " " + num(pitch));
    }
    void seek(int instance, double seconds) override {
        calls.push_back("seek " + std::to_string(instance) + " " + num(seconds));
    }
    // %g keeps six significant digits and drops trailing zeros, so 1.0 becomes "1" and a third
    // becomes "0.333333". That lets fade values be compared as text without the last bits of
    // rounding mattering.
    static std::string num(double v) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%g", v);
        return buf;
    }
};

class AudioTest : public ::testing::Test {
protected:
    // The order of the add calls fixes the indices that the tests use; beep is expected to be 0.
    // The audio object gets a pointer to the fixture's own store.
    void SetUp() override {
        beep = store.add(sound("snd_beep", 0.5));
        song = store.add(sound("mus_song", 1.0, rt::SoundKind::Music));
        silent = store.add(sound("snd_nothing", 0));
        audio.setStore(&store);
    }
    static rt::SoundAsset sound(const std::string& name, double length,
                                rt::SoundKind kind = rt::SoundKind::Sound) {
        rt::SoundAsset s;
        s.name = name;
        s.length = length;
        s.kind = kind;
        return s;
    }
    // At the default 30 fps the 0.5 s beep lasts 15 frames and the 1 s song 30, which is where
    // most frame counts below come from.
    void steps(int n, double fps = 30) {
        for (int i = 0; i < n; ++i) audio.step(fps);
    }
    // Declared before audio, so it is constructed first and destroyed last, and the pointer given
    // to audio in SetUp stays valid for all of audio's life.
    rt::SoundStore store;
    Audio audio;
    int beep = -1, song = -1, silent = -1;
};

TEST_F(AudioTest, PlayReturnsInstanceIds) {
    EXPECT_EQ(beep, 0);
    int a = audio.play(beep, 0, false);
    int b = audio.play(beep, 5, false);
    EXPECT_EQ(a, Audio::kFirstInstance);
    EXPECT_EQ(b, Audio::kFirstInstance + 1);
    EXPECT_TRUE(audio.isPlaying(a));
    EXPECT_TRUE(audio.isPlaying(b));
    EXPECT_TRUE(audio.isPlaying(beep));  // a sound index: any of its instances
    EXPECT_FALSE(audio.isPlaying(song));
    ASSERT_EQ(audio.instances().size(), 2u);
    EXPECT_EQ(audio.instances()[1].priority, 5);
    EXPECT_EQ(audio.instances()[1].sound, beep);
}

TEST_F(AudioTest, UnknownSoundsAndIds) {
    EXPECT_EQ(audio.play(-1, 0, false), -1);
    // count() is one past the last valid index, so this checks the upper bound; the next line
    // checks that an instance id is not accepted as a sound to play.
    EXPECT_EQ(audio.play(store.count(), 0, false), -1);
    EXPECT_EQ(audio.play(Audio::kFirstInstance, 0, false), -1);
    EXPECT_FALSE(audio.isPlaying(Audio::kFirstInstance + 42));
    EXPECT_FALSE(audio.isPlaying(-1));
    // These four calls must return without effect on ids that match nothing, and the gain check
    // after them confirms that beep still has its starting gain.
    audio.stop(12345);
    audio.pause(-3);
    audio.setGain(999, 0.5, 0);
    audio.setGain(Audio::kFirstInstance + 7, 0.5, 0);
    EXPECT_DOUBLE_EQ(audio.gain(beep), 1.0);
    // An unknown id reads as 0, unlike a known sound whose gain was never set, which reads as 1.
    EXPECT_DOUBLE_EQ(audio.gain(999), 0.0);

    Audio none;  // no store: nothing plays
    EXPECT_EQ(none.play(0, 0, false), -1);
    none.step(30);
}

TEST_F(AudioTest, ASoundEndsAfterItsOwnLength) {
    int a = audio.play(beep, 0, false);  // 0.5 s = 15 frames at 30 fps
    steps(14);
    EXPECT_TRUE(audio.isPlaying(a));
    EXPECT_NEAR(audio.trackPosition(a), 14.0 / 30, 1e-9);
    // The 15th frame brings the position to 15/30 = 0.5 s, the full length. The instance must
    // leave the list within that same step, not merely be marked as ended.
    steps(1);
    EXPECT_FALSE(audio.isPlaying(a));
    EXPECT_TRUE(audio.instances().empty());

    int s = audio.play(song, 0, false);  // 1 s = 60 frames at 60 fps
    steps(59, 60);
    EXPECT_TRUE(audio.isPlaying(s));
    steps(1, 60);
    EXPECT_FALSE(audio.isPlaying(s));

    int n = audio.play(silent, 0, false);  // no length: over at the first step
    EXPECT_TRUE(audio.isPlaying(n));
    steps(1);
    EXPECT_FALSE(audio.isPlaying(n));
}

TEST_F(AudioTest, ALoopingSoundWraps) {
    int a = audio.play(beep, 0, true);
    steps(20);  // 20/30 s into a 0.5 s loop
    EXPECT_TRUE(audio.isPlaying(a));
    EXPECT_NEAR(audio.trackPosition(a), 20.0 / 30 - 0.5, 1e-9);
    // 30 frames are 1 s, two laps of 0.5 s. The position must come out near 0, so rounding must
    // not leave it just short of the loop end at 0.4999.
    steps(10);  // exactly twice round
    EXPECT_NEAR(audio.trackPosition(a), 0.0, 1e-9);
    steps(300);
    EXPECT_TRUE(audio.isPlaying(a));
}

TEST_F(AudioTest, PitchScalesTheSpeed) {
    int a = audio.play(song, 0, false);
    audio.setPitch(a, 2);
    ASSERT_EQ(audio.instances().size(), 1u);
    EXPECT_DOUBLE_EQ(audio.instances()[0].pitch, 2);
    // At pitch 2 each frame advances 2/30 s: 14 frames give 0.933 s, still inside the 1 s song,
    // and the 15th reaches its end.
    steps(14);
    EXPECT_TRUE(audio.isPlaying(a));
    steps(1);  // 1 s at double speed is 15 frames
    EXPECT_FALSE(audio.isPlaying(a));
}

TEST_F(AudioTest, GainFadesCountInFrames) {
    int a = audio.play(song, 0, true);
    audio.setGain(a, 0, 500);  // 500 ms at 30 fps: 15 frames
    // Starting a fade leaves the gain as it was; the first change comes with the next step, which
    // takes off 1/15.
    EXPECT_DOUBLE_EQ(audio.gain(a), 1.0);
    steps(1);
    EXPECT_NEAR(audio.gain(a), 14.0 / 15, 1e-9);
    steps(6);
    EXPECT_NEAR(audio.gain(a), 8.0 / 15, 1e-9);
    steps(7);
    EXPECT_GT(audio.gain(a), 0.0);  // 14 frames: not yet
    steps(1);
    // Compared with EXPECT_EQ on purpose: the last frame must land on the target itself, not on a
    // tiny remainder from adding up fifteen fractions.
    EXPECT_EQ(audio.gain(a), 0.0);  // exactly the target once done
    EXPECT_EQ(audio.assetState(song).remainingMs, 0.0);
    steps(5);
    EXPECT_EQ(audio.gain(a), 0.0);
    EXPECT_TRUE(audio.isPlaying(a));  // a fade to 0 does not stop the sound

    // The fade starts from the current gain of 0, so after 29 of 30 frames it stands at 0.75 * 29
    // / 30 = 0.725.
    audio.setGain(song, 0.75, 1000);  // up again over 30 frames, by the sound index
    steps(29);
    EXPECT_NEAR(audio.gain(song), 0.75 * 29 / 30, 1e-9);
    steps(1);
    EXPECT_EQ(audio.gain(song), 0.75);
}

TEST_F(AudioTest, GainLivesPerAsset) {
    int a = audio.play(beep, 0, true);
    int b = audio.play(beep, 0, true);
    int c = audio.play(song, 0, true);
    // A duration of 0 applies the gain at once, with no step needed before it can be read back.
    audio.setGain(a, 0.25, 0);  // on an instance: acts on its asset
    EXPECT_EQ(audio.gain(a), 0.25);
    EXPECT_EQ(audio.gain(b), 0.25);
    EXPECT_EQ(audio.gain(beep), 0.25);
    EXPECT_EQ(audio.gain(c), 1.0);
    int d = audio.play(beep, 0, false);  // new instances follow the asset
    EXPECT_EQ(audio.gain(d), 0.25);
    // This fade would need 3 frames to reach 0.5. The immediate set that follows must cancel it,
    // or the ten steps would pull the gain away from 0.9.
    audio.setGain(beep, 0.5, 100);  // a new fade replaces the old
    audio.setGain(beep, 0.9, 0);
    steps(10);
    EXPECT_EQ(audio.gain(beep), 0.9);
}

TEST_F(AudioTest, FadesAtOtherFrameRates) {
    audio.play(song, 0, true);
    audio.setGain(song, 0.0, 1000);
    steps(59, 60);
    EXPECT_GT(audio.gain(song), 0.0);
    steps(1, 60);
    EXPECT_EQ(audio.gain(song), 0.0);
    // 10 ms is less than the 33.3 ms of one frame at 30 fps, so the step must stop at the target
    // and not overshoot past 1.
    audio.setGain(song, 1.0, 10);  // shorter than a frame: done at the next step
    steps(1);
    EXPECT_EQ(audio.gain(song), 1.0);
}

TEST_F(AudioTest, PausedInstancesDoNotAdvanceButCountAsPlaying) {
    int a = audio.play(beep, 0, false);
    steps(5);
    audio.pause(a);
    EXPECT_TRUE(audio.isPaused(a));
    EXPECT_TRUE(audio.isPlaying(a));
    // 100 frames are over 3 s, far beyond the 0.5 s beep, so an instance that advanced while
    // paused would have ended here.
    steps(100);
    EXPECT_TRUE(audio.isPlaying(a));
    EXPECT_NEAR(audio.trackPosition(a), 5.0 / 30, 1e-9);
    audio.resume(a);
    EXPECT_FALSE(audio.isPaused(a));
    steps(9);
    EXPECT_TRUE(audio.isPlaying(a));
    steps(1);  // 15 frames of play in all
    EXPECT_FALSE(audio.isPlaying(a));
}

TEST_F(AudioTest, PauseAllResumeAllStopAll) {
    int a = audio.play(beep, 0, true);
    int b = audio.play(song, 0, true);
    audio.pauseAll();
    EXPECT_TRUE(audio.isPaused(a));
    EXPECT_TRUE(audio.isPaused(b));
    steps(3);
    EXPECT_EQ(audio.trackPosition(a), 0.0);
    audio.resumeAll();
    EXPECT_FALSE(audio.isPaused(a));
    EXPECT_FALSE(audio.isPaused(song));
    audio.pause(song);  // a sound index pauses all its instances
    EXPECT_TRUE(audio.isPaused(b));
    EXPECT_FALSE(audio.isPaused(a));
    audio.stopAll();
    EXPECT_FALSE(audio.isPlaying(a));
    EXPECT_FALSE(audio.isPlaying(b));
    EXPECT_TRUE(audio.instances().empty());
}

TEST_F(AudioTest, StopBySoundIndexOrInstance) {
    int a = audio.play(beep, 0, true);
    int b = audio.play(beep, 0, true);
    int c = audio.play(song, 0, true);
    audio.stop(a);
    EXPECT_FALSE(audio.isPlaying(a));
    EXPECT_TRUE(audio.isPlaying(b));
    // Adds a second live beep beside b, so that stopping by the sound index has more than one
    // instance to end.
    audio.play(beep, 0, true);
    audio.stop(beep);
    EXPECT_FALSE(audio.isPlaying(beep));
    EXPECT_TRUE(audio.isPlaying(c));
}

TEST_F(AudioTest, TrackPosition) {
    int a = audio.play(song, 0, false);
    audio.setTrackPosition(a, 0.9);
    EXPECT_DOUBLE_EQ(audio.trackPosition(a), 0.9);
    steps(2);
    EXPECT_TRUE(audio.isPlaying(a));
    steps(1);  // 0.9 + 3/30 reaches 1 s
    EXPECT_FALSE(audio.isPlaying(a));
    int l = audio.play(beep, 0, true);
    // 1.2 s is two full laps of 0.5 s plus 0.2 s, so one subtraction of the length would not be
    // enough.
    audio.setTrackPosition(l, 1.2);  // a loop wraps the position
    EXPECT_NEAR(audio.trackPosition(l), 0.2, 1e-9);
}

TEST_F(AudioTest, DeviceIsToldOfEveryChange) {
    RecordingDevice dev;
    audio.setDevice(&dev);
    int a = audio.play(beep, 0, false);
    int b = audio.play(song, 0, true);
    audio.setGain(b, 0.5, 0);
    audio.setGain(b, 0.5, 0);  // no change, no call
    audio.setPitch(a, 1.5);
    audio.pause(a);
    audio.pause(a);  // already paused: no call
    audio.resume(a);
    audio.setTrackPosition(b, 0.25);
    // No step runs before b is stopped, so this fade sends no gain call yet, and it stays pending
    // on the asset for the next instance.
    audio.setGain(song, 0.0, 100);  // 3 frames at 30 fps
    audio.stop(b);
    std::vector<std::string> want = {
        "start 100000 snd_beep gain=1 pitch=1",
        "start 100001 mus_song loop gain=1 pitch=1",
        "gain 100001 0.5",
        "pitch 100000 1.5",
        "pause 100000",
        "resume 100000",
        "seek 100001 0.25",
        "stop 100001",
    };
    EXPECT_EQ(dev.calls, want);

    dev.calls.clear();
    // The new instance starts at the asset's gain of 0.5 and inherits the pending fade: over 3
    // frames it goes to 0.333333, 0.166667 and 0, each sent to the device under the new id.
    int c = audio.play(song, 0, true);
    EXPECT_EQ(dev.calls.back(), "start 100002 mus_song loop gain=0.5 pitch=1");
    steps(3);
    want = {"start 100002 mus_song loop gain=0.5 pitch=1", "gain 100002 0.333333", "gain 100002 0.166667",
            "gain 100002 0"};
    EXPECT_EQ(dev.calls, want);

    dev.calls.clear();
    // These 11 frames follow the 3 above, so the beep passes its tenth frame here. A natural end
    // is reported to the device as a stop, just like an explicit one.
    steps(11);  // beep: 15 frames at pitch 1.5 ends in 10; the song loops on
    EXPECT_EQ(dev.calls, std::vector<std::string>{"stop 100000"});
    dev.calls.clear();
    audio.stopAll();
    // Only the song is left to stop; the beep that already ended must not be reported a second
    // time.
    EXPECT_EQ(dev.calls, std::vector<std::string>{"stop " + std::to_string(c)});
}

TEST_F(AudioTest, OnStartGetsTheSoundName) {
    std::vector<std::string> started;
    // The lambda captures nothing; it reaches the vector through the context pointer passed as the
    // second argument.
    audio.setOnStart([](void* ctx, const std::string& name) {
        static_cast<std::vector<std::string>*>(ctx)->push_back(name);
    }, &started);
    audio.play(beep, 0, false);
    audio.play(song, 0, true);
    // A play that fails must not raise the callback, so the list below holds two names for three
    // calls.
    audio.play(-1, 0, false);
    EXPECT_EQ(started, (std::vector<std::string>{"snd_beep", "mus_song"}));
}

}  // namespace
