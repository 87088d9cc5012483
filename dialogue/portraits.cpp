/*
 * Drives the talking portraits: on a step a portrait picks its picture, shows or hides itself by
 * global.facechoice, then takes its mouth from the writer and may give it a voice. The first
 * writer found is the shared partner, read for halt and written through txtsound and writingx.
 * Wenk and Dorrick replace the step to reorder it or leave parts out.
 */
#include "dialogue/portraits.h"

#include "core/globals.h"
#include "core/room_table.h"
#include "core/strings.h"
#include "dialogue/links.h"
#include "dialogue/obj_writer.h"
#include "runtime/api.h"

namespace qm {

namespace {

constexpr double kPortraitDepth = -1010;
constexpr double kMouthSpeed = 0.25;

OBJ_WRITER* the_writer() { return rt::instance_first<OBJ_WRITER>(); }

const char* const kKestrin[] = {"spr_face_kestrinnormal", "spr_face_kestrinsad", "spr_face_kestrinneutral",
                                "spr_face_kestrinscared", "spr_face_kestrinangry"};
const char* const kVarero[] = {"spr_face_vareronormal", "spr_face_vareroshocked", "spr_face_varerohappy",
                               "spr_face_varerosad",    "spr_face_vareroangry",   "spr_face_vareroultramad"};

}  // namespace

void par_portrait::onCreate() {
    depth = kPortraitDepth;
    if (const char* own = ownPicture()) sprite_index = rt::sprite_find(own);
    if (hasMouth()) image_speed = kMouthSpeed;
}

void par_portrait::onStep() {
    pickPicture();
    showBySpeaker();
    OBJ_WRITER* w = the_writer();
    if (!w) {
        destroy();
        return;
    }
    moveMouth(*w);
    // Runs after showBySpeaker, so a portrait hidden on this step leaves the writer's voice alone.
    if (visible && voice() >= 0) w->txtsound = voice();
}

void par_portrait::onAnimationEnd() {
    if (!hasMouth()) return;
    if (OBJ_WRITER* w = the_writer()) moveMouth(*w);
}

void par_portrait::moveMouth(OBJ_WRITER& w) {
    if (w.halt == 0) {
        image_speed = kMouthSpeed;
    } else {
        image_speed = 0;
        image_index = 0;
    }
}

void par_portrait::showBySpeaker() {
    // A negative speaker skips the test and leaves visible as it was.
    if (speaker() >= 0) visible = global.facechoice == speaker();
}

template <size_t N>
void par_portrait::pickExpression(const char* const (&pictures)[N]) {
    // With the five Kestrin pictures, 2 picks spr_face_kestrinneutral, while 5 or 1.5 changes
    // nothing. The range test comes first so that the cast to long is defined.
    const double e = global.faceemotion;
    if (e >= 0 && e < double(N) && e == double(long(e))) sprite_index = rt::sprite_find(pictures[size_t(e)]);
}

void par_portrait::pickNamedExpression(const char* prefix) {
    sprite_index = rt::sprite_find(std::string(prefix) + string_num(global.faceemotion));
}

// ---- Kestrin: her own picture, or her expressions while global.facechange is 1

double obj_face_kestrintalk::speaker() const { return rt::room() == ROOM_WENKHOUSE ? 2 : 1; }

// While facechange is not 1 the last picture stays, at first the one from ownPicture().
void obj_face_kestrintalk::pickPicture() {
    if (global.facechange == 1) pickExpression(kKestrin);
}

void obj_face_varerotalk::pickPicture() { pickExpression(kVarero); }

// ---- Wenk

void obj_wenkface::pickPicture() { pickNamedExpression("spr_wenkface_"); }

void obj_wenkface::onStep() {
    pickPicture();
    if (!the_writer()) {
        destroy();
        return;
    }
    showBySpeaker();
}

// ---- Dorrick

void obj_dorrface::onCreate() {
    par_portrait::onCreate();
    image_speed = 0.2;
}

void obj_dorrface::pickPicture() { pickNamedExpression("spr_dorrface_"); }

void obj_dorrface::onStep() {
    pickPicture();
    OBJ_WRITER* w = the_writer();
    if (!w) {
        destroy();
        return;
    }
    if (visible) {
        // Replaces the speed 0.2 from onCreate with kMouthSpeed while the page types.
        moveMouth(*w);
    } else {
        image_speed = 0;
        image_index = 0;
    }
    showBySpeaker();
}

// ---- Zavovo's voice: no picture; his lines start 60 px left, where a box
// without portrait starts them.

void obj_face_zavovotalk::onCreate() {
    moved = 0;
    visible = false;
}

void obj_face_zavovotalk::onStep() {
    OBJ_WRITER* w = the_writer();
    if (!w) {
        destroy();
        return;
    }
    if (global.facechoice == 1) {
        w->txtsound = instance_exists_named("obj_realzavovo") ? 92 : 91;
        // Measured from stylewritingx, not writingx, so repeating it on later steps does not add
        // up: a style origin of 85 stays at 25.
        w->writingx = w->stylewritingx - 60;
        moved = 1;
    } else if (moved == 1) {
        // moved makes the return to the style's origin happen once per shift.
        w->writingx = w->stylewritingx;
        moved = 0;
    }
}

}  // namespace qm
