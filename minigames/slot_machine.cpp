/*
 * Sells spins in three acts: the trigger asks, answer() takes the stake and settles the outcome,
 * and result() pays once the machine stops. The outcome is carried by the machine's sprite, which
 * spin() picks and lucky() reads back. The machine keeps the payer's id in spinner, and its
 * animation end sets that trigger's alarm, which leads on to act 2.
 */
#include "minigames/slot_machine.h"

#include <cmath>

#include "chapter2/circus_props.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "core/input_action.h"
#include "core/music.h"
#include "minigames/table_trigger.h"
#include "runtime/api.h"

namespace qm {

// ---------------------------------------------------------------- the trigger

void obj_slotmachine_play::onCreate() {
    AskedFromBelow::onCreate();
    typer = 5;
}

void obj_slotmachine_play::runAct(int) {
    if (act == 0) {
        global.move = 0;
        box = BoxAt::AwayFromPlayer;
        setPages("slot.ask");
        say();
        setChoice(Cursor::Horizontal1);
        next(1);
    } else if (act == 1) {
        answer();
        scr_clearenter();
    } else if (act == 2) {
        result();
    }
}

// Paid: the dancing machine's frame decides the spin there and then.
void obj_slotmachine_play::answer() {
    // Refusing and having no gold both go back to act 0, so the question can be asked again.
    if (global.choice != 0) {
        act = 0;
        global.move = 1;
        return;
    }
    if (global.gold <= 0) {
        act = 0;
        global.move = 1;
        tell("slot.poor");
        return;
    }
    music_pause_if_playing("mus_circus");
    rt::audio_play_sound(rt::sound_find("snd_noise"), 50, false);
    act = 2;
    global.move = 0;
    global.gold -= 1;
    const auto* dancer = rt::instance_first<obj_dancingmachine>();
    // Luck is the dancer's image_index from 0 up to but not including 1; with no dancer the spin
    // loses.
    const bool lucky = dancer && std::floor(dancer->image_index) == 0;
    rt::with<obj_slotmachine>([&](obj_slotmachine& m) { m.spin(lucky, id); });
}

void obj_slotmachine_play::result() {
    music_resume("mus_circus");
    act = 0;
    global.move = 1;
    // Each machine got the same outcome in answer(), so the first one speaks for them all. The 5 G
    // against the 1 G stake leave a gain of 4.
    const auto* machine = rt::instance_first<obj_slotmachine>();
    if (machine && machine->lucky()) {
        global.gold += 5;
        tell("slot.won");
    } else {
        tell("slot.lost");
    }
}

void obj_slotmachine_play::tell(const char* text) {
    box = BoxAt::Bottom;
    setPages(text);
    say();
}

// ---------------------------------------------------------------- the machine

void obj_slotmachine::onCreate() {
    sprite_index = rt::sprite_find("spr_slotodmachine");
    image_speed = 0;
    image_index = 0;
    scr_depth(*this);
}

void obj_slotmachine::spin(bool lucky, int by) {
    sprite_index = rt::sprite_find(lucky ? "spr_slotmachine_lucky" : "spr_slotmachine_unlucky");
    image_index = 0;
    image_speed = 0.3;
    spinner = by;
}

bool obj_slotmachine::lucky() const { return sprite_index == rt::sprite_find("spr_slotmachine_lucky"); }

// Only the trigger that paid hears the end, so one spin is paid once.
void obj_slotmachine::onAnimationEnd() {
    if (sprite_index == rt::sprite_find("spr_slotodmachine")) return;
    // Stopping on the last frame keeps the sprite in place for result() to read 15 frames later.
    image_speed = 0;
    image_index = image_number() - 1;
    if (auto* t = dynamic_cast<obj_slotmachine_play*>(rt::engine().find(int(spinner)))) t->alarm[0] = 15;
}

}  // namespace qm
