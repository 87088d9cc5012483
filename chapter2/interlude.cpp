#include "chapter2/interlude.h"

#include <algorithm>

#include "core/globals.h"
#include "runtime/api.h"
#include "shell/fades.h"

namespace qm {

namespace {

// Over the room's actors, under the text boxes.
constexpr double kCoverDepth = -900;
constexpr int kCoveredStart = 45;

}  // namespace

void Interlude::onCreate() {
    SceneSequencer::onCreate();
    visible = true;  // it draws the cover
    depth = kCoverDepth;
    writerBesidePortraits = false;
    box = BoxAt::Top;
    alarm[0] = kCoveredStart;
}

void Interlude::fields(rt::Fields& f) {
    SceneSequencer::fields(f);
    f("fade", fade)("cover", cover);
}

void Interlude::onEndStep() {
    cover = std::clamp(cover + 0.075 * fade, 0.0, 1.0);
    if (act == lastAct() && cover >= 1) {
        act = lastAct() + 1;
        beforeLeaving();
        fadeToRoom(0.5, nextRoom());
    } else if (act == lastAct() + 1 && !rt::instance_exists<obj_fadeout>()) {
        rt::room_goto(nextRoom());  // the fade is gone: the scene never holds the room
    }
}

// The whole view, wherever it stands: Wenk's house starts its view 20 px down.
void Interlude::onDraw() {
    const double x = rt::view_xview(), y = rt::view_yview();
    rt::draw_set_color(rt::c_black);
    rt::draw_set_alpha(cover);
    rt::draw_rectangle(x, y, x + rt::view_wview(), y + rt::view_hview(), false);
    rt::draw_set_alpha(1);
}

void Interlude::talk(const char* text, double style, double face) {
    global.msc = 0;
    global.faceemotion = 0;
    global.facechoice = face;
    typer = style;
    setPages(text);
    say();
}

}  // namespace qm
