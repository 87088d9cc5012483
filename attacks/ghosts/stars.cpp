/*
 * Drops stars from the box's top edge. An invisible dispenser makes one at once and then re-arms
 * its own alarm for the next; each star falls, grows in and fades out by itself, with one alpha
 * value driving both its opacity and its size.
 */
#include "attacks/ghosts/stars.h"

#include <algorithm>

#include "attacks/ghosts/ghost_scripts.h"
#include "attacks/ghosts/hazards.h"
#include "battle/border.h"
#include "battle/depths.h"
#include "battle/named.h"
#include "core/globals.h"
#include "runtime/api.h"

namespace qm {

void hazard_stars(bool three) {
    orange_turn(three, 220);
    rt::instance_create<obj_hazardstars_dispencer>(0, 0);
}

void obj_hazardstar::onCreate() {
    depth = depth::bullet;
    sprite_index = spr("spr_hazardstar");
    image_speed = 0;
    image_alpha = 0;
    image_xscale = image_yscale = 0;
    set_vspeed(2);
    image_blend = global.genocide == 1 ? rt::choose({kPurple, kRed, kAqua}) : rt::choose({kPurple, kRed});
}

void obj_hazardstar::onStep() {
    const obj_border* box = the_border();
    // With a floor at 390 the fade starts at y 374. The flag is never cleared, so a star cannot
    // grow back.
    if (box && y >= box->y1n - 16) fadingOut = true;
    image_alpha = fadingOut ? std::max(0.0, image_alpha - 0.1) : std::min(1.0, image_alpha + 0.1);
    // Ten steps of 0.1 fall a hair short of 1; the star is then full.
    if (!fadingOut && image_alpha > 1 - 1e-9) image_alpha = 1;
    image_xscale = image_yscale = image_alpha;
}

void obj_hazardstars_dispencer::onCreate() {
    visible = false;
    drop();
    // The wait after the first star is longer than the later ones: 20 then 17 frames, or 11 then 6
    // when genocide is 1.
    alarm[0] = global.genocide == 1 ? 11 : 20;
}

void obj_hazardstars_dispencer::onAlarm(int n) {
    if (n != 0) return;
    drop();
    alarm[0] = global.genocide == 1 ? 6 : 17;
}

void obj_hazardstars_dispencer::drop() {
    const obj_border* box = the_border();
    if (!box) return;
    // Half the box's width, taking it as centred on 320: x1n 220 gives 100, so stars start between
    // 220 and 420.
    double half = (640 - 2 * box->x1n) / 2;
    double r = double(rt::irandom_range(long(-half), long(half)));
    rt::instance_create<obj_hazardstar>(320 + r, inner_box().top);
}

}  // namespace qm
