/*
 * Runs the cursors that answer a text box's question. ensure_choicer picks the class from the
 * writer's number and links cursor and writer by id. Each step moves the cursor first; an accepted
 * Confirm then stores the answer and starts alarm 0, which hands the answer on, loads the writer's
 * next text and destroys the cursor. Subclasses override single stages of this path.
 */
#include "core/globals.h"
#include "core/input_action.h"
#include "dialogue/choicers.h"
#include "dialogue/obj_writer.h"
#include "runtime/api.h"

namespace qm {

namespace {

constexpr double kChoicerDepth = -1020;

// A branch whose first entry is "%%%" counts as unfilled, as does an answer outside the list.
bool branch_filled(int answer) {
    return answer >= 0 && size_t(answer) < global.msg_choice.size() && global.msg_choice[answer][0] != "%%%";
}

template <class T>
par_choicer* make_choicer() {
    // Null here means a cursor of this type already exists, and ensure_choicer then leaves its
    // position alone.
    if (rt::instance_exists<T>()) return nullptr;
    return rt::instance_create<T>(0, 0);
}

par_choicer* create_for(double number) {
    switch (int(number)) {
        case 451: return make_choicer<obj_choicer_vertical1>();
        case 452: return make_choicer<obj_choicer_vertical2>();
        case 453: return make_choicer<obj_choicer_vertical3>();
        case 454: return make_choicer<obj_choicer_horizontal1>();
        case 455: return make_choicer<obj_choicer_horizontal2>();
        // Takes 450 and every number not listed above.
        default: return make_choicer<obj_choicer>();
    }
}

}  // namespace

void ensure_choicer(OBJ_WRITER& w) {
    if (par_choicer* c = create_for(w.choicer)) {
        w.my_choicer = c->id;
        c->creator = w.id;
        c->add = w.xstart;
        c->place(w);
    }
    // Runs for an existing cursor too, so one that outlived its writer answers to the new one if
    // w.my_choicer holds its id.
    if (auto* mine = dynamic_cast<par_choicer*>(rt::engine().find(w.my_choicer))) mine->creator = w.id;
}

void par_choicer::onCreate() {
    depth = kChoicerDepth;
    sprite_index = rt::sprite_find("spr_heartsmall");
    image_speed = 0;
    canchoose = 1;
    mychoice = 0;
    global.choice = -1;
}

OBJ_WRITER* par_choicer::writer() const { return dynamic_cast<OBJ_WRITER*>(rt::engine().find(creator)); }

void par_choicer::onStep() {
    // Must come before the Confirm test: obj_choicer_horizontal1 clears Confirm in its move()
    // while no side is picked.
    move();
    if (keyboard_multicheck_pressed(0)) onUserEvent(0);
}

void par_choicer::onUserEvent(int n) {
    if (n == 0 && canchoose == 1 && acceptsConfirm()) confirm();
}

bool par_choicer::acceptsConfirm() const {
    // Confirm is refused just when the answer would load an unfilled branch. With a nonzero
    // global.msc the next text comes from scr_msgup, so the branches do not matter.
    return !loadsBranch() || global.msc != 0 || branch_filled(answerOf());
}

void par_choicer::confirm() {
    answer_ = answerOf();
    global.choice = answer_;
    alarm[0] = 2;
    // Blocks a second Confirm while the alarm counts down.
    canchoose = 0;
}

void par_choicer::onAlarm(int n) {
    if (n != 0) return;
    // Set again from the stored answer, in case global.choice changed during the wait.
    global.choice = answer_;
    afterAnswer();
    destroy();
}

void par_choicer::afterAnswer() { reloadWriter(); }

void par_choicer::reloadWriter() {
    OBJ_WRITER* w = writer();
    // If the writer is gone no text is loaded, but onAlarm still destroys the cursor.
    if (!w) return;
    if (global.msc != 0)
        scr_msgup(*w);
    else
        scr_msgch(*w, answer_);
}

// ---- 450: two options on the question's third line

void obj_choicer::place(const OBJ_WRITER& w) {
    startx_ = w.xstart;
    starty_ = w.ystart;
    x = startx_ + 89;
    y = starty_ + 55;
}

void obj_choicer::move() {
    if (!rt::keyboard_check_pressed(rt::vk::left) && !rt::keyboard_check_pressed(rt::vk::right)) return;
    // Either key toggles, so Left on the left option moves to the right one.
    mychoice = mychoice == 0 ? 1 : 0;
    x = startx_ + (mychoice == 1 ? 185 : 89);
}

// ---- 451: two rows

void obj_choicer_vertical1::place(const OBJ_WRITER& w) {
    rowstep_ = w.vspacing;
    x = w.xstart + 29;
    y = w.ystart + 34;
}

void obj_choicer_vertical1::move() {
    if (!rt::keyboard_check_pressed(rt::vk::up) && !rt::keyboard_check_pressed(rt::vk::down)) return;
    mychoice = mychoice == 0 ? 1 : 0;
    // Relative move: the toggle alternates one row down and one row up, so y stays on the two
    // rows.
    y += mychoice == 1 ? rowstep_ : -rowstep_;
}

}  // namespace qm
