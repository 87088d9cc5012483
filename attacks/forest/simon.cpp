/*
 * Runs a repeat-the-notes game that alternates between two phases, told apart by show_sequence.
 * While it is 1, alarm 0 plays the series note by note with the soul held; at 0, the step reads
 * the arrow keys and judges them. A wrong key returns to the first phase, while a finished series
 * arms alarm 1 to hide the pad and the controller's alarm to end the turn. The pad outlives the
 * turn, so its notes and progress carry over to the next.
 */
#include "attacks/forest/simon.h"

#include "attacks/turn.h"
#include "battle/border.h"
#include "battle/controller.h"
#include "battle/depths.h"
#include "battle/monster_slot.h"
#include "battle/named.h"
#include "battle/soul.h"
#include "core/globals.h"
#include "runtime/api.h"

namespace qm {

namespace {

// Both tables are indexed by note number, so their orders must agree with each other and with the
// pad's frames.
constexpr int kKeys[] = {rt::vk::right, rt::vk::up, rt::vk::left, rt::vk::down};
constexpr const char* kSounds[] = {"snd_simonsays_a", "snd_simonsays_b", "snd_simonsays_c", "snd_simonsays_d"};

void freeze_soul(bool frozen) {
    if (obj_heartmove* soul = the_soul()) soul->moving = frozen ? 0 : 1;
}

}  // namespace

void atk_simon() {
    obj_border* box = the_border();
    obj_battlecontroller* c = the_controller();
    if (!box || !c) return;
    box->x1n = 250;
    if (obj_heartmove* soul = the_soul()) soul->nextdir = 0;
    global.soulmode = 1;
    // The pad, should the monster's set-up have left none: the turn ends
    // only through it.
    auto* game = rt::instance_first<obj_simonsays_sequence>();
    // An existing pad is reused because it holds the notes and the series length reached; a new
    // one rolls other notes and starts again at five.
    if (!game) game = rt::instance_create<obj_simonsays_sequence>(0, 0);
    game->visible = true;
    game->alarm[0] = 10;
    freeze_soul(true);
    pause_battle_music();
    // The turn gets no time limit here; seriesWon arms this alarm once the series is repeated.
    c->alarm[0] = 0;
}

void obj_simonsays_sequence::onCreate() {
    depth = depth::bullet;
    sprite_index = spr("spr_simonsays_pad");
    image_speed = 0;
    visible = false;
    // All ten notes are rolled once, and each longer series only reveals more of them; the last
    // series stops at index 7.
    for (double& note : sequence) note = double(rt::irandom(3));
}

void obj_simonsays_sequence::onStep() {
    if (!visible) {
        // Keeps the show from running on while the pad is hidden; the attack script arms the alarm
        // again.
        alarm[0] = 0;
        return;
    }
    if (show_sequence != 0) return;
    for (int note = 0; note < 4; ++note)
        if (rt::keyboard_check_pressed(kKeys[note])) {
            judge(note);
            return;
        }
}

void obj_simonsays_sequence::judge(int note) {
    // Once the series is won, the pad waits for the turn's end.
    if (alarm[1] > 0 || current >= kNotes) return;
    if (note != int(sequence[size_t(current)])) {
        wrongKey();
        return;
    }
    play_sfx(kSounds[note]);
    // The test must come before seriesWon's change to the length is felt. On the fifth note of the
    // first series current is 4 and matches; the length becomes 5 and current 5, so the drawing
    // still lights the note just pressed.
    if (current == squeakuence) seriesWon();
    current += 1;
}

void obj_simonsays_sequence::seriesWon() {
    freeze_soul(true);
    if (squeakuence == 7) {
        if (obj_monster* m = monster_slot(1)) m->spared = 1;
    } else {
        // Last index 4 goes to 5 and then 7, which gives series of 5, 6 and 8 notes; after that it
        // stays at 7.
        squeakuence = squeakuence == 4 ? 5 : 7;
    }
    alarm[1] = 10;
    if (obj_battlecontroller* c = the_controller()) c->alarm[0] = 10;
}

void obj_simonsays_sequence::wrongKey() {
    if (obj_heartmove* soul = the_soul()) {
        hit_regardless(*soul, double(rt::irandom_range(2, 4)));
        soul->moving = 0;
    }
    current = 0;
    // One before the first note, because showNext advances before it plays.
    fake_current = -1;
    show_sequence = 1;
    alarm[0] = 10;
}

void obj_simonsays_sequence::showNext() {
    // With squeakuence 4, five calls play notes 0 to 4, 15 frames apart, and a sixth hands control
    // to the player.
    if (fake_current < squeakuence) {
        fake_current += 1;
        play_sfx(kSounds[int(sequence[size_t(fake_current)])]);
        alarm[0] = 15;
        return;
    }
    freeze_soul(false);
    show_sequence = 0;
}

void obj_simonsays_sequence::onAlarm(int n) {
    if (n == 0) {
        showNext();
    } else if (n == 1) {
        resume_battle_music();
        play_sfx("snd_win");
        // Readies the pad for the next turn, leaving the notes and the new length alone.
        current = 0;
        fake_current = -1;
        show_sequence = 1;
        visible = false;
        alarm[0] = 0;
    }
}

void obj_simonsays_sequence::onDraw() {
    const obj_border* box = the_border();
    if (!box) return;
    double left = box->x1n, top = box->y1n - box->htn;
    rt::draw_sprite(sprite_index, 0, left, top);
    int lit = -1;
    if (show_sequence != 0 && fake_current >= 0) lit = int(sequence[size_t(fake_current)]);
    if (show_sequence == 0 && current > 0) lit = int(sequence[size_t(current) - 1]);
    // Frame 0 is the bare pad, so note n lights frame n + 1.
    if (lit >= 0) rt::draw_sprite(sprite_index, lit + 1, left, top);
}

}  // namespace qm
