// The SDL backend without a display or sound card: SDL's dummy video and
// audio drivers, synthetic events, the key map, the letterbox, touch mapping,
// pacing and the audio device's channels.
#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <cstdlib>

#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_window.h"
#include "runtime/engine.h"

namespace {

// Left and right modifiers share one code, as do the two Enter keys. Letters map to their
// capital's ASCII code, so SDLK_a becomes 65. A key without a mapping gives -1.
TEST(SdlKeys, MapToTheGamesVirtualKeys) {
    struct {
        SDL_Keycode sdl;
        int vk;
    } table[] = {{SDLK_RETURN, 13},  {SDLK_KP_ENTER, 13}, {SDLK_LSHIFT, 16},  {SDLK_RSHIFT, 16}, {SDLK_LCTRL, 17},
                 {SDLK_RCTRL, 17},   {SDLK_ESCAPE, 27},   {SDLK_SPACE, 32},   {SDLK_PAGEUP, 33}, {SDLK_PAGEDOWN, 34},
                 {SDLK_HOME, 36},    {SDLK_LEFT, 37},     {SDLK_UP, 38},      {SDLK_RIGHT, 39},  {SDLK_DOWN, 40},
                 {SDLK_INSERT, 45},  {SDLK_DELETE, 46},   {SDLK_0, 48},       {SDLK_9, 57},      {SDLK_a, 65},
                 {SDLK_z, 90},       {SDLK_x, 88},        {SDLK_c, 67},       {SDLK_F1, 112},    {SDLK_F4, 115},
                 {SDLK_F12, 123},    {SDLK_BACKSPACE, 8}, {SDLK_CAPSLOCK, -1}};
    for (auto [sdl, vk] : table) EXPECT_EQ(rt::sdl::vk_from_sdl_key(sdl), vk) << SDL_GetKeyName(sdl);
}

// The scale is the largest whole number that fits 640 x 480 on both axes. For 1400 x 1000 the
// ratios are 2.18 and 2.08, so it is 2, and the margins are (1400 - 1280) / 2 = 60 and (1000 -
// 960) / 2 = 20. An output smaller than 640 x 480 gets a fraction instead, such as 0.5 for 320 x
// 240.
TEST(SdlLetterbox, WholeNumberScalesCentred) {
    struct {
        int ow, oh, x, y, w, h;
        double scale;
    } table[] = {{640, 480, 0, 0, 640, 480, 1},     {1400, 1000, 60, 20, 1280, 960, 2},
                 {1920, 1080, 320, 60, 1280, 960, 2}, {1000, 480, 180, 0, 640, 480, 1},
                 {2560, 1440, 320, 0, 1920, 1440, 3}, {320, 240, 0, 0, 320, 240, 0.5}};
    for (auto t : table) {
        rt::sdl::Letterbox lb = rt::sdl::letterbox(t.ow, t.oh);
        EXPECT_EQ(lb.x, t.x) << t.ow << "x" << t.oh;
        EXPECT_EQ(lb.y, t.y) << t.ow << "x" << t.oh;
        EXPECT_EQ(lb.w, t.w) << t.ow << "x" << t.oh;
        EXPECT_EQ(lb.h, t.h) << t.ow << "x" << t.oh;
        EXPECT_DOUBLE_EQ(lb.scale, t.scale) << t.ow << "x" << t.oh;
    }
}

// The window tests use SDL's dummy video driver, asked for by name.
class SdlDummyWindow : public ::testing::Test {
protected:
    // SDL reads this variable when its video part starts, so it has to be set before a test opens
    // a window.
    void SetUp() override { setenv("SDL_VIDEODRIVER", "dummy", 1); }
    // The variable belongs to the whole process, so it is removed again before tests that expect
    // no driver to be named.
    void TearDown() override { unsetenv("SDL_VIDEODRIVER"); }
    static void push(SDL_EventType type, SDL_Keycode key) {
        // Zeroing the event leaves the fields that are not set here, such as the repeat flag, at
        // 0. SDL_PushEvent copies it into the queue, so a local variable is enough.
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = key;
        SDL_PushEvent(&e);
    }
};

TEST_F(SdlDummyWindow, OpensPresentsAndFeedsInput) {
    EXPECT_TRUE(rt::sdl::sdl_display_available());  // asked for by name, the dummy driver counts
    rt::Window settings;
    settings.caption = "test";
    rt::sdl::SdlWindow win;
    std::string error;
    ASSERT_TRUE(win.open(settings, error)) << error;
    win.apply(settings);
    // Applying the settings also clears their changed flag.
    EXPECT_FALSE(settings.changed);
    rt::Image frame;
    frame.w = 640;
    frame.h = 480;
    frame.pixels.assign(640 * 480, 0xff336699u);
    win.present(frame);

    rt::Input in;
    // Input goes through three steps: events are queued, pump() passes them to the Input, and
    // beginFrame() starts the frame whose state the checks read.
    push(SDL_KEYDOWN, SDLK_LSHIFT);
    push(SDL_KEYDOWN, SDLK_RSHIFT);
    // Both shifts map to code 16, so the held keys must be tracked separately. Releasing one may
    // not release the shared code.
    push(SDL_KEYUP, SDLK_LSHIFT);  // the other shift is still down
    push(SDL_KEYDOWN, SDLK_z);
    push(SDL_KEYDOWN, SDLK_F4);
    ASSERT_TRUE(win.pump(in));
    in.beginFrame();
    EXPECT_TRUE(in.check(16));
    EXPECT_TRUE(in.checkPressed('Z'));
    EXPECT_TRUE(in.check(115));
    push(SDL_KEYUP, SDLK_RSHIFT);
    push(SDL_KEYUP, SDLK_z);
    ASSERT_TRUE(win.pump(in));
    in.beginFrame();
    // Now that the second shift is up too, code 16 is released.
    EXPECT_FALSE(in.check(16));
    EXPECT_TRUE(in.checkReleased('Z'));

    // A finger in the middle of the window is the middle of the screen space.
    SDL_Event f{};
    f.type = SDL_FINGERDOWN;
    f.tfinger.fingerId = 1234;
    // SDL gives finger positions as fractions of the window, so 0.25 of 640 is 160 and 0.5 of 480
    // is 240.
    f.tfinger.x = 0.25f;
    f.tfinger.y = 0.5f;
    SDL_PushEvent(&f);
    ASSERT_TRUE(win.pump(in));
    in.beginFrame();
    ASSERT_EQ(in.touches().size(), 1u);
    EXPECT_NEAR(in.touches()[0].x, 160, 1);
    EXPECT_NEAR(in.touches()[0].y, 240, 1);
    // The same event is reused with its fingerId unchanged, which is how the release finds the
    // touch to remove.
    f.type = SDL_FINGERUP;
    SDL_PushEvent(&f);
    ASSERT_TRUE(win.pump(in));
    in.beginFrame();
    EXPECT_TRUE(in.touches().empty());

    SDL_Event q{};
    q.type = SDL_QUIT;
    SDL_PushEvent(&q);
    // A quit request makes pump() return false, which is the signal for a main loop to stop.
    EXPECT_FALSE(win.pump(in));
    EXPECT_TRUE(win.closed());
}

TEST_F(SdlDummyWindow, PacesFramesAtTheRoomSpeed) {
    rt::sdl::SdlWindow win;
    auto t0 = std::chrono::steady_clock::now();
    // Pacing works on a window that was never opened.
    for (int i = 0; i < 3; ++i) win.pace(30);
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    // Three frames at 30 per second take 100 ms, and the bound leaves 5 ms of slack. There is no
    // upper bound, because a busy machine may run late.
    EXPECT_GE(ms, 95.0);  // three 33.3 ms frames; never faster than the frame rate
}

// Without a usable driver the window says so instead of opening.
TEST(SdlNoDisplay, FallbackDriversAreNoDisplay) {
    unsetenv("SDL_VIDEODRIVER");
    std::string why;
    // On a machine with a display the body is skipped and the test passes without checking
    // anything.
    if (!getenv("DISPLAY") && !getenv("WAYLAND_DISPLAY")) {  // SDL falls back to its offscreen driver
        EXPECT_FALSE(rt::sdl::sdl_display_available(&why));
        EXPECT_NE(why.find("DISPLAY"), std::string::npos) << why;
        rt::sdl::SdlWindow win;
        rt::Window settings;
        std::string error;
        // open() has to refuse by itself, with its own message, even when the caller did not ask
        // sdl_display_available() first.
        EXPECT_FALSE(win.open(settings, error));
        EXPECT_NE(error.find("no display"), std::string::npos) << error;
    }
}

TEST(SdlAudio, DummyDevicePlaysOnChannels) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    {
        rt::sdl::SdlAudioDevice dev;
        ASSERT_TRUE(dev.open());
        rt::SoundAsset blip;
        blip.name = "snd_txt";
        blip.look = "blip";
        blip.length = 0.06;
        rt::SoundAsset mus;
        mus.name = "mus_test";
        mus.kind = rt::SoundKind::Music;
        mus.look = "melody";
        // A long piece is still playing when the channels are read below.
        mus.length = 60;
        dev.start(100001, mus, false, 0.5, 1);
        dev.start(100002, blip, false, 1, 1);
        dev.start(100003, blip, false, 1, 1.5);  // a resampled copy
        // The channels are read right after the starts, because the blips last only 0.06 seconds.
        int a = dev.channelOf(100001), b = dev.channelOf(100002), c = dev.channelOf(100003);
        EXPECT_GE(a, 0);
        EXPECT_GE(b, 0);
        EXPECT_GE(c, 0);
        EXPECT_NE(a, b);
        EXPECT_NE(b, c);
        dev.setGain(100001, 0.1);
        dev.pause(100001, true);
        dev.pause(100001, false);
        dev.stop(100001);
        // A stopped instance no longer has a channel, which is reported as -1.
        EXPECT_EQ(dev.channelOf(100001), -1);
        dev.stop(999);  // unknown instances do nothing
    }
    unsetenv("SDL_AUDIODRIVER");
}

TEST(SdlAudio, NoDeviceStaysSilent) {
    // An unknown driver name makes opening fail on every machine, whatever sound hardware it has.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    {
        rt::sdl::SdlAudioDevice dev;
        EXPECT_FALSE(dev.open());
        EXPECT_FALSE(dev.ok());
        rt::SoundAsset blip;
        blip.name = "snd_txt";
        // The game may go on calling a device that failed to open, so each call must return
        // quietly and leave no channel behind.
        dev.start(100001, blip, true, 1, 1);  // all no-ops
        dev.setGain(100001, 0.5);
        dev.pause(100001, true);
        dev.stop(100001);
        EXPECT_EQ(dev.channelOf(100001), -1);
    }
    unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
