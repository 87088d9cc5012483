// The list cursors: 452 asks among three rows and ends the text box, 453
// walks the rows of a page of replies without storing an answer.
#include "core/room_table.h"
#include "core/strings.h"
#include "dialogue/choicers.h"
#include "dialogue/links.h"
#include "dialogue/obj_writer.h"
#include "runtime/api.h"

namespace qm {

namespace {

// Rows start 29 px in, or beside the old face box while one is shown.
double rows_x(const OBJ_WRITER& w) { return w.xstart + (instance_exists_named("obj_face") ? 89 : 29); }

}  // namespace

// ---- 452

void obj_choicer_vertical2::place(const OBJ_WRITER& w) {
    rowstep_ = w.vspacing;
    x = rows_x(w);
    y = w.ystart + 20;
}

void obj_choicer_vertical2::move() {
    if (rt::keyboard_check_pressed(rt::vk::down)) {
        mychoice = mychoice >= 2 ? 0 : mychoice + 1;
        y += mychoice == 0 ? -2 * rowstep_ : rowstep_;
    } else if (rt::keyboard_check_pressed(rt::vk::up)) {
        mychoice = mychoice <= 0 ? 2 : mychoice - 1;
        y += mychoice == 2 ? 2 * rowstep_ : -rowstep_;
    }
}

void obj_choicer_vertical2::afterAnswer() { rt::instance_destroy_all<OBJ_WRITER>(); }

// ---- 453

void obj_choicer_vertical3::place(const OBJ_WRITER& w) {
    rowstep_ = w.vspacing;
    x = rows_x(w);
    y = w.ystart + 20;
    choices = string_count("#", w.originalstring) + 1;
}

void obj_choicer_vertical3::move() {
    const bool down = rt::keyboard_check_pressed(rt::vk::down), up = rt::keyboard_check_pressed(rt::vk::up);
    if (rt::room() == room_forest14) {
        // The boat ride's replies: only pages 10 and 18 offer a second row.
        OBJ_WRITER* w = writer();
        if (!w || (w->stringno != 10 && w->stringno != 18)) return;
        if (down && mychoice != 1) {
            mychoice = 1;
            y += rowstep_;
        } else if (up && mychoice == 1) {
            mychoice = 0;
            y -= rowstep_;
        }
        return;
    }
    if (down) {
        if (mychoice + 1 < choices) {
            mychoice += 1;
            y += rowstep_;
        } else {
            y -= rowstep_ * mychoice;
            mychoice = 0;
        }
    } else if (up) {
        if (mychoice > 0) {
            mychoice -= 1;
            y -= rowstep_;
        } else {
            mychoice = choices - 1;
            y += rowstep_ * mychoice;
        }
    }
}

// The writer turns its page on the same press; the reply is the text's own.
void obj_choicer_vertical3::confirm() { destroy(); }

}  // namespace qm
