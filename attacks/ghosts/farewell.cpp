/*
 * Removes the soul and sets the ghost pictures fading, then after 30 frames fades out the music
 * and the room.
 */
#include "attacks/ghosts/farewell.h"

#include "attacks/ghosts/ghost_scripts.h"
#include "attacks/ghosts/pictures.h"
#include "battle/named.h"
#include "battle/soul.h"
#include "runtime/api.h"
#include "shell/fades.h"

namespace qm {

void atk_zavovo_11() {
    rt::instance_create<obj_ghostfader>(0, 0);
    rt::instance_destroy_all<obj_heartmove>();
}

void obj_ghostfader::onCreate() {
    visible = false;
    rt::with<ghost_picture>([](ghost_picture& p) { p.fadeaway = 1; });
    alarm[0] = 30;
}

void obj_ghostfader::onAlarm(int n) {
    if (n != 0) return;
    // The gain falls to zero over 1000 ms; a negative sound index is skipped.
    if (int s = snd("mus_brave"); s >= 0) rt::audio_sound_gain(s, 0, 1000);
    scr_roomfade(0.05, "out", 49);
}

}  // namespace qm
