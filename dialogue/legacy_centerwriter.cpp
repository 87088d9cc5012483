/*
 * Adapts the base writer to the older mark-up, styles and frame by overriding the hooks OBJ_WRITER
 * calls. State runs between them: applyStyle() stores the style row that advance() later reads for
 * every letter, so the style has to be applied before letters are spaced. A choice mark and
 * Confirm meet in `halt`, where 1 lets a press turn the page and 5 holds it.
 */
#include "dialogue/legacy_centerwriter.h"

#include "core/box_draw.h"
#include "core/globals.h"
#include "core/input_action.h"
#include "dialogue/choicers.h"
#include "dialogue/legacy_text_styles.h"
#include "dialogue/links.h"
#include "dialogue/writer_hooks.h"
#include "runtime/api.h"
#include "shell/save_point.h"

namespace qm {

namespace {

constexpr double kCorrectedRow = 18;
constexpr double kTwoOptions = 450;

// Style 18's letters that are narrower or wider than its spacing.
double width_correction(char32_t c) {
    switch (c) {
        case U'i': case U'l': case U'I': case U'!': case U'.': case U',': case U'\'': case U':': case U';':
            return -3;
        case U'f': case U'j': case U't': case U'r': return -1;
        case U'm': case U'w': case U'M': case U'W': return 2;
        default: return 0;
    }
}

}  // namespace

const MarkupRules& OBJ_CENTERWRITER::markup() const {
    static const MarkupRules older{false, false, false, false, false, false};
    return older;
}

// The row is read back from global.typer once the table has run, not taken from the argument. The
// result is false when the older table has no style for that row.
bool OBJ_CENTERWRITER::applyStyle(double typer) {
    SCR_TEXTTYPEs(*this, typer);
    styleRow_ = global.typer;
    return older_text_style(global.typer).has_value();
}

std::optional<double> OBJ_CENTERWRITER::typerForLetter(char32_t letter) const {
    switch (letter) {
        case U'C': return 4;
        case U'0': return 5;
        case U'S': return 10;
        case U'U': return 9;
        case U'A': return 12;
        default: return std::nullopt;
    }
}

// `choicer` is set first because ensure_choicer() picks the cursor type from it.
void OBJ_CENTERWRITER::choiceMark() {
    choicer = kTwoOptions;
    ensure_choicer(*this);
    setHaltMark(5, true);
}

void OBJ_CENTERWRITER::drawFrame() {
    const std::vector<rt::GameObject*>& players = instances_named("par_player");
    if (players.empty()) return;
    // A player exactly on the middle line counts as above it, so the frame goes to the bottom.
    const bool playerBelow = players.front()->y > rt::view_yview() + rt::view_hview() / 2;
    if (playerBelow)
        draw_dbox(16, 7, 16, 83, rt::c_white, rt::c_black, 3);
    else
        draw_dbox(16, 160, 16, 236, rt::c_white, rt::c_black, 3);
}

// With a spacing of 8 in the corrected row, "i" moves on by 5 and "m" by 10.
double OBJ_CENTERWRITER::advance(char32_t c) const {
    return styleRow_ == kCorrectedRow ? spacing + width_correction(c) : spacing;
}

void OBJ_CENTERWRITER::onUserEvent(int n) {
    if (n != 0) {
        OBJ_WRITER::onUserEvent(n);
        return;
    }
    if (halt == 1) {
        halt = 0;
        // Halt 5 never reaches the base class: while a choice is pending, or the save point's
        // conditions fail, the press does nothing here.
        showPage(int(stringno) + 1);
    } else if (halt == 5 && !waitingOnChoice()) {
        obj_flowerbed_save* save = rt::instance_first<obj_flowerbed_save>();
        if (save && save->gonnasave == 1 && save_point_takes_confirm()) {
            scr_clearenter();
            destroy();
        }
    } else if (halt != 5) {
        OBJ_WRITER::onUserEvent(n);
    }
}

}  // namespace qm
