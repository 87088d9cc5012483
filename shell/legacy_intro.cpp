/*
 * Types ten captions while matching pictures change above them. obj_introimage hands all captions
 * to one writer and watches global.faceemotion: a changed code means a new page and makes it
 * create a fader, or the tall picture on the last page. The fader swaps the picture while its band
 * covers it. Once the writer is gone, or on Confirm at the last page, the music fades and the next
 * room follows.
 */
#include "shell/legacy_intro.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "core/globals.h"
#include "core/input_action.h"
#include "core/writer_link.h"
#include "runtime/api.h"
#include "runtime/engine.h"
#include "shell/faders.h"
#include "shell/legacy_screens.h"

namespace qm {

using namespace rt;

namespace {

constexpr double kPictureX = 105, kPictureY = 55, kBandHeight = 70;
constexpr int kLeaveFrames = 30;

// One caption a page; the expression code at its start cues its picture
// (the codes take turns, so each page changes it).
constexpr const char* kCaptions[] = {
    "\\E0Long ago, the mines of&Quillmoor rang with picks./",
    "\\E1Miners and monsters dug&side by side./",
    "\\E2One day the deep tunnels&went dark./",
    "\\E0The monsters were blamed,&and the mines were sealed./",
    "\\E1Years went by./",
    "\\E2The forest grew over the&old roads./",
    "\\E0Only a circus still came&through the snow./",
    "\\E1Then a child wandered&past the fence.../",
    "\\E2...and found the mine's&door open./",
    "\\E0Quillmoor Green./%",
};
constexpr int kCaptionCount = int(std::size(kCaptions));

}  // namespace

void obj_introimage::onCreate() {
    depth = 10;
    song_ = audio_play_sound(sound_find("mus_story"), 10, true);
    for (int i = 0; i < kCaptionCount; ++i) global.msg[i] = kCaptions[i];
    global.msg[kCaptionCount] = "%%%";
    global.msc = 0;
    global.typer = 11;
    // The first caption's code is 0 too, so it raises no cue. Ten captions thus give nine cues,
    // and page reaches 9 on the last.
    global.faceemotion = 0;
    emotion = 0;
    writer_create(40, 140);
    instance_create<obj_introtangle>(0, 0);
}

// A new caption brings in the next picture; the last one the tall one.
void obj_introimage::cue() {
    page += 1;
    if (page >= kCaptionCount - 1) instance_create<obj_introlast>(0, 0);
    else instance_create<obj_introfader>(0, kPictureY);
}

void obj_introimage::leave() {
    // onStep() can call this twice in one step; the guard keeps it to one unfader.
    if (leaving > 0) return;
    leaving = 1;
    instance_create<obj_unfader>(0, 0)->tspeed = 0.05;
}

void obj_introimage::onStep() {
    if (keyboard_check_pressed(vk::f4)) window_set_fullscreen(!window_get_fullscreen());
    if (leaving > 0) {
        // From a gain of 1 the song is silent after 20 steps, before the 30 steps of leaving are
        // over.
        audio_sound_gain(song_, std::max(0.0, audio_sound_get_gain(song_) - 0.05), 0);
        if (++leaving > kLeaveFrames) {
            audio_stop_sound(song_);
            room_goto_next();
        }
        return;
    }
    if (keyboard_multicheck_pressed(0) && page >= kCaptionCount - 1) leave();
    if (!writer_exists()) {
        leave();
        return;
    }
    if (global.faceemotion != emotion) {
        emotion = global.faceemotion;
        cue();
    }
}

void obj_introimage::onDraw() {
    draw_sprite(sprite_find("spr_introimage"), picture, kPictureX, kPictureY);
}

void obj_introfader::onCreate() { depth = 8; }

void obj_introfader::onStep() {
    ++frames_;
    if (out == 0) {
        fade += 0.1;
        // The band darkens by a tenth each step and swaps the picture once it is nearly opaque. It
        // then clears at half that speed, on even frames.
        if (fade <= 0.9) return;
        out = 1;
        if (auto* intro = instance_first<obj_introimage>()) intro->picture += 1;
        return;
    }
    if (frames_ % 2 == 0) fade -= 0.1;
    if (fade <= 0.2) destroy();
}

void obj_introfader::onDraw() {
    const double a = draw_get_alpha();
    draw_set_alpha(std::clamp(fade, 0.0, 1.0));
    draw_rectangle_color(0, y, room_width(), y + kBandHeight, c_black, false);
    draw_set_alpha(a);
}

// Depth 9 lies between the strip at 10 and the fading band at 8.
void obj_introlast::onCreate() { depth = 9; }

void obj_introlast::onStep() {
    age += 1;
    // One pixel every five steps, since the draw call cuts scroll to whole pixels.
    if (age >= 150) scroll += 0.2;
}

void obj_introlast::onDraw() {
    if (age < 20) return;
    draw_sprite_part_ext(sprite_find("spr_introbook"), 0, 0, int(scroll), 320, 110, 0, 30, 1, 1, c_white, 1);
}

}  // namespace qm
