/*
 * Fades a room out or in by stepping the opacity of a stretched cover sprite. scr_roomfade finds
 * or creates the fader and sets its speed and target; from then on the fader's own step event does
 * the work, holding `global.move` at 0. Fading out ends in a room change, fading in ends with
 * movement restored and the fader destroyed.
 */
#include "shell/fades.h"

#include "core/globals.h"
#include "core/strings.h"
#include "runtime/api.h"

namespace qm {

using namespace rt;

namespace {

// Ten steps of 0.1 must count as a full fade.
constexpr double kTolerance = 1e-9;
constexpr double kCoverScale = 100;

void drawCover(const GameObject& self) {
    draw_sprite_ext(sprite_find("spr_fadecover"), 0, 0, 0, kCoverScale, kCoverScale, 0, c_white, self.image_alpha);
}

}  // namespace

void obj_fadeout::onCreate() {
    nextroom = room();
    image_alpha = 0;
    depth = -1000000;
}

void obj_fadeout::onStep() {
    // At the default speed of 0.05, twenty steps reach full cover and the next step changes room,
    // so the full cover is reached before the change is asked for.
    if (image_alpha < 1 - kTolerance) {
        global.move = 0;
        image_alpha += spd;
        return;
    }
    // The upper bound also keeps the conversion to int in range.
    if (nextroom >= 0 && nextroom < 1e6) room_goto(int(nextroom));  // -1: stay black
}

void obj_fadeout::onDraw() { drawCover(*this); }

void obj_fadein::onCreate() {
    nextroom = room();
    image_alpha = 1;
    depth = -1000000;
}

void obj_fadein::onStep() {
    if (image_alpha > kTolerance) {
        global.move = 0;
        image_alpha -= spd;
        return;
    }
    // Movement returns one step after the cover has cleared, and destroying the fader lets go of
    // whatever waits for it to disappear.
    global.move = 1;
    destroy();
}

void obj_fadein::onDraw() { drawCover(*this); }

void scr_roomfade(double spd, std::string_view kind, double target, double fademusic, int soundout, int soundin) {
    const std::string k = string_lower(kind);
    // The two fader types share no base with these fields, so a generic lambda sets them on
    // either.
    auto configure = [&](auto& fader) {
        fader.spd = spd;
        fader.nextroom = target;
    };
    if (k == "out") {
        if (!instance_exists<obj_fadeout>()) instance_create<obj_fadeout>(0, 0);
        // Runs after the creation above, so a new fader's default speed and room are replaced as
        // well.
        with<obj_fadeout>(configure);
    } else if (k == "in") {
        if (!instance_exists<obj_fadein>()) instance_create<obj_fadein>(0, 0);
        with<obj_fadein>(configure);
    } else {
        // An unknown kind leaves here, before the sound gains are touched.
        return;
    }
    if (fademusic == 1) {
        audio_sound_gain(soundout, 0, 500);
        audio_sound_gain(soundin, 1, 500);
    }
}

}  // namespace qm
