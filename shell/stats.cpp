/*
 * Turns earned experience into levels and stat gains, and healing into HP capped at the maximum;
 * both work straight on the globals.
 */
#include "shell/stats.h"

#include "core/globals.h"
#include "runtime/api.h"

namespace qm {

void scr_levelup() {
    const double before = global.lv;
    for (int i = 0; i < 19; ++i)
        if (global.xp >= kLevelXp[i]) global.lv = i + 2;
    if (global.xp >= 99999) {
        global.lv = 20;
        global.xp = 99999;
    }
    // With lv 1 and xp 75 the table gives level 4 (70 reached, 120 not), so this runs three times
    // and adds 12 to maxhp.
    for (double lv = before; global.lv > lv; ++lv) {
        int snd = rt::sound_find("snd_levelup");
        if (!rt::audio_is_playing(snd)) rt::audio_play_sound(snd, 10, false);
        global.maxhp += 4;
        global.maxen += 4;
        global.at += 1;
        global.df += 1;
        global.hp = global.maxhp;
        global.en = global.maxen;
    }
}

double scr_recover(double amount) {
    global.hp += amount;
    if (global.hp > global.maxhp) {
        global.hp = global.maxhp;
        return 1;
    }
    return 0;
}

void scr_recoitem(double amount) { global.item[8] = scr_recover(amount) == 1 ? 9999 : amount; }

}  // namespace qm
