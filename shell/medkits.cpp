/*
 * Looks up a healing kit in a fixed table and carries out its use. The row is fetched before
 * anything changes, so a bad kind leaves the counts, text and health alone. The sounds are left to
 * a short-lived object that destroys itself.
 */
#include "shell/medkits.h"

#include "core/globals.h"
#include "runtime/api.h"
#include "shell/stats.h"

namespace qm {

using namespace rt;

namespace {

// The line of the largest kit names it differently from the menus.
constexpr MedKit kKits[kMedKitKinds] = {
    {"迷你医药箱", 10, 10, "* 你 使 用 了 迷 你 医 药 箱 ,&  回 复 了 10 HP 。"},
    {"小号医药箱", 20, 20, "* 你 使 用 了 小 号 医 药 箱 ,&  回 复 了 20 HP 。"},
    {"中号医药箱", 40, 50, "* 你 使 用 了 中 号 医 药 箱 ,&  回 复 了 40 HP 。"},
    {"大号医药箱", 60, 75, "* 你 使 用 了 大 号 医 药 箱 ,&  回 复 了 60 HP 。"},
    {"特大号医药箱", 80, 100, "* 你 使 用 了 特 大 号 医 药 箱 ,&  回 复 了 80 HP 。"},
    {"究极医药箱", 100, 150, "* 你 使 用 了 巨 型 医 药 箱 ,&  回 复 了 100 HP 。"},
};

}  // namespace

const MedKit* med_kit(double kind) {
    // NaN fails the range test and 2.5 the whole-number test. The range comes first so that the
    // cast to int sees just values that fit.
    if (!(kind >= 0 && kind < kMedKitKinds) || kind != double(int(kind))) return nullptr;
    return &kKits[int(kind)];
}

void scr_packuse(double kind) {
    const MedKit* kit = med_kit(kind);
    if (!kit) return;
    global.boxcount[long(kind)] -= 1;
    global.msg[0] = kit->line;
    scr_recoitem(kit->heals);
    instance_create<obj_foodsound>(0, 0);
}

void obj_foodsound::onCreate() {
    audio_play_sound(sound_find("snd_swallow"), 10, false);
    // The value is read when the alarm fires, so a creator can still change it after creation.
    // With a value other than 0 or 2 the swallow is the sole sound.
    soundtype = 0;
    alarm[0] = 10;
}

void obj_foodsound::onAlarm(int n) {
    if (n != 0) return;
    if (soundtype == 2) audio_play_sound(sound_find("snd_spooky"), 10, false);
    if (soundtype == 0) audio_play_sound(sound_find("snd_power"), 10, false);
    destroy();
}

}  // namespace qm
