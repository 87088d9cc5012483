/*
 * Gives attacks shared helpers for leaving with the turn, hurting the soul and holding the battle
 * music.
 */
#include "attacks/turn.h"

#include "battle/controller.h"
#include "battle/named.h"
#include "battle/shaker.h"
#include "battle/soul.h"
#include "core/globals.h"
#include "runtime/api.h"

namespace qm {

namespace {

constexpr const char* kThemes[] = {"mus_battle", "mus_genobattle"};

}  // namespace

bool turn_over() {
    obj_battlecontroller* c = the_controller();
    return !c || c->stage != 8;
}

// On true the object has been destroyed, so the caller should return at once.
bool leave_with_turn(rt::GameObject& o) {
    if (!turn_over()) return false;
    o.destroy();
    return true;
}

// Doesn't look at soul.damaged first, so it hurts even an invincible soul, then starts the
// cooldown afresh.
void hit_regardless(obj_heartmove& soul, double damage) {
    play_sfx("snd_hurt1");
    rt::instance_create<obj_shaker>(0, 0);
    global.hp -= damage;
    soul.alarm[0] = soul.cooldownFrames();
    soul.damaged = 1;
}

void pause_battle_music() {
    for (const char* m : kThemes)
        if (int s = snd(m); s >= 0) rt::audio_pause_sound(s);
}

void resume_battle_music() {
    for (const char* m : kThemes)
        if (int s = snd(m); s >= 0) rt::audio_resume_sound(s);
}

}  // namespace qm
