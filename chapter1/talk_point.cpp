/*
 * Turns Confirm beside an unseen area into a text box. Each step asks talk_triggered() and on
 * success raises the object's own user event 0, which loads msg and opens the box; a subclass
 * changes the outcome by overriding that event or companion().
 */
#include "chapter1/talk_point.h"

#include "core/globals.h"
#include "core/input_action.h"
#include "core/writer_link.h"
#include "overworld/facing.h"
#include "overworld/menu.h"
#include "overworld/solids.h"
#include "runtime/api.h"
#include "runtime/engine.h"

namespace qm {

void say_with_companion() {
    global.facechoice = 1;
    const bool top = open_writer_away_from_player(60);
    // The portrait follows the half chosen for the box: 20 px below the view's top, or 175 px.
    rt::engine().createByName("obj_face_kestrintalk", rt::view_xview() + 30, rt::view_yview() + (top ? 20 : 175));
}

bool talk_triggered(const rt::GameObject& obj) {
    if (writer_exists() || rt::instance_exists<obj_CMenu>() || !keyboard_multicheck_pressed(0)) return false;
    return facing_test(obj, 3).pass;
}

void TalkPoint::onCreate() {
    sprite_index = rt::sprite_find("spr_area");
    visible = false;
    msg2.fill("%%%");
}

void TalkPoint::fields(rt::Fields& f) {
    talkFields(f);
    area_fields(f, *this);
    f("msg2", msg2);
}

void TalkPoint::onStep() {
    if (talk_triggered(*this)) event_user(*this, 0);
}

void TalkPoint::onUserEvent(int n) {
    if (n != 0 || !loadGlobals(pages_of(msg))) return;
    if (companion())
        say_with_companion();
    else
        open_writer_away_from_player(0);
}

}  // namespace qm
