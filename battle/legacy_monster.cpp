/*
 * Adapts the shared monster object to the older set: each lookup goes by the monster's name, and a
 * name that the set lacks falls back to the base behaviour or to no record. The bubble made here
 * and the offsets given for it decide where the words stand.
 */
#include "battle/legacy_monster.h"

#include "battle/legacy_roster.h"
#include "battle/named.h"
#include "core/globals.h"
#include "runtime/api.h"

namespace qm {

const MonsterRecord* obj_monster_main::record() const {
    const OlderMonster* m = older_monster(name);
    return m ? &m->record : nullptr;
}

// Event 11 is swallowed before the base class sees it. On event 0 the base set-up runs first, then
// the music starts only if it is not yet playing, so several monsters with one track do not stack
// it.
void obj_monster_main::onUserEvent(int n) {
    if (n == 11) return;
    obj_monster::onUserEvent(n);
    if (n != 0) return;
    if (const OlderMonster* m = older_monster(name)) {
        int music = snd(m->music);
        if (music >= 0 && !rt::audio_is_playing(music)) rt::audio_play_sound(music, 10, true);
    }
}

void obj_monster_main::payHit() {
    global.xp += double(rt::irandom(kMostPaid));
    global.gold += double(rt::irandom(kMostPaid));
    // With 20 maximum HP, 5 or less makes it spareable; the test above 0 leaves out a monster that
    // the hit has finished.
    if (hp > 0 && hp <= hpm / 4) spared = 1;
}

obj_bubble* obj_monster_main::createBubble(const BubbleLook& look) {
    const OlderMonster* m = older_monster(name);
    if (!m || !m->bubbleBackground) return obj_monster::createBubble(look);
    return rt::instance_create<obj_bramkin_blconbg>(x + look.x, y + look.y);
}

// The older wide short bubble holds its words nearer its left edge.
bool obj_monster_main::writerAt(const obj_bubble& bubble, double& dx, double& dy) const {
    if (bubble.is<obj_blconwdshrt>()) {
        dx = 20;
        dy = 5;
        return true;
    }
    return obj_monster::writerAt(bubble, dx, dy);
}

void obj_bramkin_blconbg::onCreate() {
    obj_bubble::onCreate();
    sprite_index = spr("spr_bramkin_blconbg");
}

bool obj_bramkin_blconbg::writerOffset(double& dx, double& dy) const {
    dx = 7;
    dy = 5;
    return true;
}

}  // namespace qm
