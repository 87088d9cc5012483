/*
 * Shows a page without typing by letting the base writer set itself up and then moving the reveal
 * position to the page's end; the overrides narrow which marks act on it.
 */
#include "dialogue/legacy_writers.h"

#include "core/globals.h"
#include "dialogue/choicers.h"
#include "runtime/api.h"

namespace qm {

namespace {

// "\P": the speech bubbles' font and wave.
constexpr int kBubbleFont = 9;
constexpr double kBubbleWave = 43;
constexpr double kTwoOptions = 450;

}  // namespace

void OBJ_INSTAWRITER::onCreate() {
    OBJ_WRITER::onCreate();
    // Measures the page that the base onCreate loads, so it has to come after that call.
    stringpos = pageLength();
    txtsound = -1;
}

const MarkupRules& OBJ_INSTAWRITER::markup() const {
    static const MarkupRules rules = [] {
        MarkupRules r;
        r.faceAndStyleMarks = false;
        return r;
    }();
    return rules;
}

void OBJ_INSTAWRITER::colourMark(char32_t letter) {
    switch (letter) {
        case U'R': case U'W': case U'X': case U'B': OBJ_WRITER::colourMark(letter); break;
        case U'P':
            mycolor = rt::c_red;
            myfont = kBubbleFont;
            shake = kBubbleWave;
            break;
        default: break;
    }
}

void OBJ_INSTAWRITER::choiceMark() {
    choicer = kTwoOptions;
    ensure_choicer(*this);
}

void OBJ_NOMSCWRITER::onCreate() {
    visible = false;
    // The end mark itself is not copied: "a", "b", "%%%" gives two pages.
    for (long i = 0; i < long(global.msg.size()) && global.msg[i] != "%%%"; ++i) mystring.push_back(global.msg[i]);
    alarm[0] = 1;
}

void scr_itemrewrite() {
    // Comes before the new writer is created, which would otherwise get halt 3 as well and be
    // removed at the next begin-step.
    rt::with<OBJ_WRITER>([](OBJ_WRITER& w) { w.halt = 3; });
    if (global.bmenuno == 3) global.msc = 9;
    if (global.bmenuno == 3.5) global.msc = 10;
    rt::instance_create<OBJ_INSTAWRITER>(global.idealborder[0], global.idealborder[2]);
}

}  // namespace qm
