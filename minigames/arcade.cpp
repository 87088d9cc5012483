/*
 * Runs the cabinet as a two-step talk: act 0 stops the player and asks, and the next act reads the
 * answer. Choice 0 stores the way back and fades to the title room; any other choice frees the
 * player and sets act to 0, so the cabinet can be asked again.
 */
#include "minigames/arcade.h"

#include "core/globals.h"
#include "core/input_action.h"
#include "core/room_table.h"
#include "minigames/table_trigger.h"
#include "overworld/player.h"
#include "runtime/api.h"
#include "shell/fades.h"

namespace qm {

void obj_fortressclimb_play::onCreate() {
    AskedFromBelow::onCreate();
    typer = 5;
    sprite_index = rt::sprite_find("spr_fortressclimb_cabinet");
    image_speed = 0.1;
    visible = true;
    // A greater y gives a smaller depth: y 100 gives 50000 - 1400 = 48600.
    depth = 50000 - 10 * (y + 40);
}

void obj_fortressclimb_play::onDraw() { draw_self(); }

void obj_fortressclimb_play::runAct(int) {
    if (act == 0) {
        global.move = 0;
        setPages("cabinet.ask");
        say();
        setChoice(Cursor::Horizontal1);
        next(1);
        return;
    }
    if (global.choice == 0) {
        int circus = rt::sound_find("mus_circus");
        // A negative index means no such sound, so there is nothing to fade.
        if (circus >= 0) rt::audio_sound_gain(circus, 0, 1000);
        global.nextroom = rt::room();
        global.nextpos = "Battle";
        if (const rt::GameObject* p = rt::instance_first<obj_player>()) {
            global.battlex = p->x;
            global.battley = p->y;
        }
        scr_roomfade(0.05, "out", room_fortressclimb_title);
    } else {
        act = 0;
        global.move = 1;
    }
    scr_clearenter();
}

}  // namespace qm
