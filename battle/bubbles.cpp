/*
 * Sets up the speech bubbles and, in one battle, hides them in step with their text. create_bubble
 * makes the instance for a kind, whose onCreate runs the shared setup before picking its sprite. A
 * bubble starts invisible; in the "斯密祈" battle the above and short kinds run hideRule on their
 * step, which shows or hides them from the state of the writers with the same index. writerOffset
 * gives the text start relative to the bubble, so it must be asked after any mirroring.
 */
#include "battle/bubbles.h"

#include "battle/depths.h"
#include "battle/named.h"
#include "core/globals.h"
#include "dialogue/obj_writer.h"
#include "runtime/api.h"

namespace qm {

namespace {

bool in_three_ghost_battle() { return global.battlename == "斯密祈"; }

}  // namespace

void obj_bubble::onCreate() {
    depth = depth::bubble;
    image_speed = 0;
    visible = false;
}

// The hide rule: a speaker waiting for its turn, or typing only dots,
// shows no bubble and no letters.
void obj_bubble::hideRule() {
    // If several live writers share the index, the last one visited decides visible; if none
    // matches, visible keeps its value.
    for (OBJ_WRITER* w : rt::engine().all<OBJ_WRITER>()) {
        if (w->destroyed() || w->index != index) continue;
        if (w->ordered == 1) {
            visible = false;
            continue;
        }
        // A page number past the end of mystring falls back to originalstring.
        size_t page = size_t(w->stringno);
        const std::string& text = page < w->mystring.size() ? w->mystring[page] : w->originalstring;
        // The whole page must match, so dots followed by a word still count as speech.
        if (text == "..." || text == ".../") {
            w->cantdraw = 1;
            visible = false;
        } else {
            // cantdraw is reset here because a later page of the same writer may hold words again.
            w->cantdraw = 0;
            visible = true;
        }
    }
}

void obj_blconsm::onCreate() {
    obj_bubble::onCreate();
    sprite_index = spr("spr_blconsm");
}

bool obj_blconsm::writerOffset(double& dx, double& dy) const {
    // A bubble at x = 300 starts its text at 307, or at 209 when mirrored.
    dx = image_xscale < 0 ? -91 : 7;
    dy = 5;
    return true;
}

void obj_blconwd::onCreate() {
    obj_bubble::onCreate();
    sprite_index = spr("spr_blconwd");
}

bool obj_blconwd::writerOffset(double& dx, double& dy) const {
    dx = image_xscale < 0 ? -156 : 7;
    dy = 5;
    return true;
}

void obj_blconwdshrt::onCreate() {
    obj_bubble::onCreate();
    sprite_index = spr("spr_blconwdshrt");
}

bool obj_blconwdshrt::writerOffset(double& dx, double& dy) const {
    dx = 25;
    dy = 5;
    return true;
}

void obj_blconabove::onCreate() {
    obj_bubble::onCreate();
    sprite_index = spr("spr_blconabove");
}

void obj_blconabove::onStep() {
    if (in_three_ghost_battle()) hideRule();
}

bool obj_blconabove::writerOffset(double& dx, double& dy) const {
    dx = 5;
    dy = 5;
    return true;
}

void obj_blconshrt::onCreate() {
    obj_bubble::onCreate();
    sprite_index = spr("spr_blconshrt");
}

void obj_blconshrt::onStep() {
    if (!in_three_ghost_battle()) return;
    image_xscale = 1;
    // Counted from xstart, not from x, so repeated steps do not drift: xstart 400 and a width of
    // 100 give 300 on each step. A negative sprite_index means no sprite and no shift.
    x = xstart - (sprite_index >= 0 ? rt::sprite_get_width(sprite_index) : 0);
    hideRule();
}

bool obj_blconshrt::writerOffset(double& dx, double& dy) const {
    dx = 0;
    dy = 5;
    return true;
}

obj_bubble* create_bubble(BubbleKind kind, double x, double y, bool mirrored) {
    obj_bubble* b = nullptr;
    switch (kind) {
        case BubbleKind::Small: b = rt::instance_create<obj_blconsm>(x, y); break;
        case BubbleKind::Wide: b = rt::instance_create<obj_blconwd>(x, y); break;
        case BubbleKind::WideShort: b = rt::instance_create<obj_blconwdshrt>(x, y); break;
        case BubbleKind::Above: b = rt::instance_create<obj_blconabove>(x, y); break;
        case BubbleKind::Short: b = rt::instance_create<obj_blconshrt>(x, y); break;
    }
    if (mirrored) b->image_xscale = -1;
    return b;
}

}  // namespace qm
