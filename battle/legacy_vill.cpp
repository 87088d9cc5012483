/*
 * Speaks a fixed lesson beside a bubble that is visible only while there is text. Creation makes
 * the bubble hidden, an alarm one step later fills the message globals and opens the writer, and
 * each step then follows the writer to set the face or hide the bubble.
 */
#include "battle/legacy_vill.h"

#include <iterator>

#include "battle/bubbles.h"
#include "battle/named.h"
#include "core/globals.h"
#include "core/writer_link.h"
#include "runtime/api.h"

namespace qm {

namespace {

// The lesson; the older controller that would have framed it is gone.
constexpr const char* kLesson[] = {
    "Hello there./",           "In a fight, the white&box is where you are./",
    "Bullets take HP./",       "When HP reaches 0,&you die./",
    "Dying is not the end.&You go back to your&last save./",
    "So save whenever&you can./", "Now, let's practise./%",
};

}  // namespace

void obj_vill_battle::onCreate() {
    sprite_index = spr("spr_vill_battle");
    image_speed = 0;
    if (auto* b = rt::instance_create<obj_blconwdshrt>(360, 140)) {
        b->visible = false;  // the older controller's speech switch showed it
        // The id is kept instead of a pointer, and looked up at each use, so a bubble that has
        // gone is simply not found.
        bubble = b->id;
    }
    alarm[0] = 1;
}

void obj_vill_battle::onAlarm(int n) {
    if (n != 0) return;
    for (size_t i = 0; i < std::size(kLesson); ++i) global.msg[long(i)] = kLesson[i];
    // The closing entry goes straight after the last line, here in slot 7, so lines can be added
    // to the lesson without changing this.
    global.msg[long(std::size(kLesson))] = "%%%";
    global.msc = 0;
    global.typer = 2;
    if (rt::GameObject* b = rt::engine().find(bubble)) b->visible = true;
    writer_create(380, 150);
}

void obj_vill_battle::onStep() {
    // The clamp keeps the image within 0 to 2 whatever the face global holds.
    if (writer_exists()) image_index = std::clamp(global.faceemotion, 0.0, 2.0);
    else if (rt::GameObject* b = rt::engine().find(bubble)) b->visible = false;
}

}  // namespace qm
