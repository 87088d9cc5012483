/*
 * Shows the first title frame with a noise, then on alarm 2 repeats the noise and turns to the
 * second frame, while the step event polls for Confirm, which therefore works before the picture
 * has changed.
 */
#include "shell/title.h"

#include "core/input_action.h"
#include "core/room_table.h"
#include "runtime/api.h"

namespace qm {

using namespace rt;

void obj_gametitle::onCreate() {
    sprite_index = sprite_find("spr_gametitle");
    // The picture has to hold its frame until the alarm changes it.
    image_speed = 0;
    image_index = 0;
    audio_play_sound(sound_find("mus_intronoise"), 10, false);
    alarm[2] = 80;
}

void obj_gametitle::onAlarm(int n) {
    if (n != 2) return;
    audio_play_sound(sound_find("mus_intronoise"), 10, false);
    image_index = 1;
}

void obj_gametitle::onStep() {
    if (!keyboard_multicheck_pressed(13)) return;
    // Both roads lead to the file menu, the room after this one.
    if (engine().files.exists("file00"))
        room_goto(room_intromenu);
    else
        room_goto_next();
}

void obj_gametitle::onDraw() { draw_sprite(sprite_index, image_index, x, y); }

}  // namespace qm
