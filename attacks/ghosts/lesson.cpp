/*
 * Runs a turn of talk instead of bullets: the entry function sets the box and soul mode and
 * creates one invisible helper, whose three alarms do the rest. Alarm 1 slides the pictures aside
 * while alarm 0 polls the text. Once the text is gone, alarm 0 sets the controller's alarm,
 * removes the bubble and starts alarm 2, which slides the pictures back and then destroys the
 * helper.
 */
#include "attacks/ghosts/lesson.h"

#include "attacks/ghosts/ghost_scripts.h"
#include "attacks/ghosts/pictures.h"
#include "battle/border.h"
#include "battle/bubbles.h"
#include "battle/controller.h"
#include "battle/monster_slot.h"
#include "core/globals.h"
#include "dialogue/message_texts.h"
#include "runtime/api.h"

namespace qm {

void atk_rurazevudude_1() {
    obj_border* box = the_border();
    obj_battlecontroller* c = the_controller();
    if (!box || !c) return;
    box->x1n = 220;
    global.soulmode = 3;
    rt::instance_create<obj_zavovohelp_orangesoul>(0, 0);
    c->ometer_xn = 0;
}

void obj_zavovohelp_orangesoul::onCreate() {
    visible = false;
    obj_bubble* bubble = create_bubble(BubbleKind::Short, 324, 130, false);
    bubble->visible = true;
    blcon = bubble->id;
    const auto& pages = message_pages("lesson");
    // Wipes the whole buffer first, so that no earlier text follows the lesson's last page.
    for (long i = 0; i < obj_monster::kPages; ++i) global.msg[i] = "%%%";
    for (size_t i = 0; i < pages.size(); ++i) global.msg[long(i)] = pages[i];
    // His own voice, however the turn began.
    global.msc = 0;
    global.typer = 2;
    battle_writer(324, 135);
    alarm[0] = 1;
    alarm[1] = 1;
}

// Counts from xstart rather than the current x, so no drift builds up and xx 0 puts the pictures
// exactly home.
void obj_zavovohelp_orangesoul::placePictures() {
    rt::with<obj_battleruraze>([&](obj_battleruraze& p) { p.x = p.xstart - xx; });
    rt::with<obj_battlevudude>([&](obj_battlevudude& p) { p.x = p.xstart - xx; });
    rt::with<obj_battlezavovo>([&](obj_battlezavovo& p) { p.x = p.xstart - xx; });
}

void obj_zavovohelp_orangesoul::onAlarm(int n) {
    // Eleven steps of 10 px, one a frame, reach 110.
    if (n == 1 && xx < 110) {
        xx += 10;
        placePictures();
        alarm[1] = 1;
    } else if (n == 0) {
        if (battle_writer_exists()) {
            alarm[0] = 10;
            return;
        }
        if (obj_battlecontroller* c = the_controller()) c->alarm[0] = 1;
        rt::instance_destroy_all<obj_blconshrt>();
        alarm[2] = 1;
    } else if (n == 2) {
        if (xx <= 0) {
            destroy();
            return;
        }
        xx -= 10;
        placePictures();
        alarm[2] = 1;
    }
}

}  // namespace qm
