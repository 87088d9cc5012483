/*
 * Runs the table flip as a short act sequence and animates the table prop nearest to it. The
 * trigger owns the story entry, the gold and the player's freedom to move, while the prop only
 * changes frames. Act 0 records the flip and freezes the player, act 1 pays and speaks, act 2
 * gives control back.
 */
#include "minigames/table_flips.h"

#include <limits>

#include "core/globals.h"
#include "core/helpers.h"
#include "minigames/table_trigger.h"
#include "overworld/player.h"
#include "runtime/api.h"

namespace qm {

void TableFlip::onCreate() {
    AskedFromBelow::onCreate();
    typer = 7;
    box = BoxAt::Bottom;
    if (global.areapop[entry()] == 1) {
        // Act 3 has no branch in runAct and is not the idle act 0, so a table flipped earlier
        // cannot be asked again.
        act = 3;
        if (obj_tableflip* t = table()) t->showFlipped();
    }
    setPages("flip.gold");
}

// Picks the closest prop by measuring every one; on equal distances the first found stays. Null if
// the room has none, which callers must check.
obj_tableflip* TableFlip::table() const {
    obj_tableflip* best = nullptr;
    double near = std::numeric_limits<double>::max();
    rt::with<obj_tableflip>([&](obj_tableflip& t) {
        const double d = rt::point_distance(x, y, t.x, t.y);
        if (d < near) {
            near = d;
            best = &t;
        }
    });
    return best;
}

void TableFlip::runAct(int) {
    if (act == 0) {
        global.areapop[entry()] = 1;  // kept from the first frame of the flip on
        global.move = 0;
        global.cutscene = 1;
        if (auto* p = rt::instance_first<obj_player>()) {
            p->set_direction(45);
            p->sprite_index = rt::sprite_find("spr_player_flip");
            p->image_index = 0;
            p->image_speed = 0.3;
        }
        if (obj_tableflip* t = table()) t->flip();
        next(1, 25);
    } else if (act == 1) {
        global.gold += 25;
        say();
        next(2, 1);
    } else if (act == 2) {
        // The act stays at 2, so the trigger does not return to idle after paying.
        global.move = 1;
        global.cutscene = 0;
    }
}

// ---------------------------------------------------------------- the table

double on_table_depth(double y) { return 50000 - 10 * (y + 30); }

void obj_tableflip::onCreate() {
    image_speed = 0;
    sprite_index = rt::sprite_find(picture);
}

// The placed picture is known once the room's fields are in.
void obj_tableflip::onRoomStart() {
    // The frame is carried across the sprite change, so a table already set to its flipped frame
    // stays flipped.
    const double frame = image_index;
    sprite_index = rt::sprite_find(picture);
    image_index = frame;
    scr_depth(*this);
}

void obj_tableflip::showFlipped() {
    sprite_index = rt::sprite_find(picture);
    // The sprite is set first because the last frame is counted from the current one.
    image_index = image_number() - 1;
    image_speed = 0;
}

void obj_tableflip::flip() {
    sprite_index = rt::sprite_find(picture);
    image_index = 0;
    image_speed = 0.3;
}

void obj_tableflip::onAnimationEnd() {
    // A resting table has speed 0, so the sound is played only for a running flip.
    if (image_speed == 0) return;
    rt::audio_play_sound(rt::sound_find("snd_damage"), 50, false);
    image_speed = 0;
    image_index = image_number() - 1;
}

}  // namespace qm
