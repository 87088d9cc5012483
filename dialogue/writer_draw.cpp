// The writer's drawing pass: the frame, then the revealed part of the page
// with its marks. Marks act again every frame from the revealed text, so the
// colour, `halt`, the portrait globals and the style follow the text; the
// colour is never reset, so a page starts in the colour the last one ended.
#include <algorithm>
#include <random>

#include "core/box_draw.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "core/room_table.h"
#include "dialogue/choicers.h"
#include "dialogue/markup.h"
#include "dialogue/obj_writer.h"
#include "dialogue/text_styles.h"
#include "runtime/api.h"

namespace qm {

namespace {

// Jitter has its own numbers, so drawing never moves the game's random sequence.
std::minstd_rand& jitter_numbers() {
    static std::minstd_rand gen(20241);
    return gen;
}

double jitter(double shake) {
    std::uniform_real_distribution<double> d(-shake / 2, shake / 2);
    return d(jitter_numbers());
}

struct WaveOffset {
    double x, y;
};

WaveOffset wave(const OBJ_WRITER& w, double angle) {
    return {w.waveRadius * degcos(angle), -w.waveRadius * degsin(angle)};
}

// Where character n goes in a wave style, as an offset from the pen.
WaveOffset wave_offset(OBJ_WRITER& w, int n) {
    switch (int(w.shake)) {
        case 39: w.waveAngle += 10; return wave(w, w.waveAngle);
        case 40: return wave(w, w.waveAngle);
        case 41: return wave(w, w.waveAngle + 10.0 * n);
        case 42: return wave(w, w.waveAngle + 20.0 * n);
        default: {
            WaveOffset o = wave(w, w.waveAngle + 30.0 * n);
            return {0.7 * o.x + 10, 0.7 * o.y};
        }
    }
}

void draw_character(OBJ_WRITER& w, char32_t c, int n, double scale, double advance) {
    rt::draw_set_font(w.myfont);
    rt::draw_set_color(w.mycolor);
    if (w.shake >= 39 && w.shake <= 43) {
        const WaveOffset o = wave_offset(w, n);
        if (c != U' ') rt::draw_char_ext(w.myx + o.x, w.myy + o.y, c, 1, 1, 1);
    } else if (c != U' ') {
        double px = w.myx, py = w.myy;
        if (w.shake > 0) {
            px += jitter(w.shake);
            py += jitter(w.shake);
        }
        rt::draw_char_ext(px, py, c, scale, scale, 0);
    }
    w.myx += advance;
}

}  // namespace

void OBJ_WRITER::drawFrame() {
    const int r = rt::room();
    if (box != 1 || r == room_battle || r == room_gameover) return;
    bool bottom = box_dir == 1;
    if (box_dir == -1) bottom = y >= rt::view_yview() + 110;
    if (bottom)
        draw_dbox(16, 160, 16, 236, rt::c_white, rt::c_black, 3);
    else
        draw_dbox(16, 7, 16, 83, rt::c_white, rt::c_black, 3);
}

double OBJ_WRITER::letterScale() const { return myfont == 5 ? 0.5 : 1; }

double OBJ_WRITER::advance(char32_t c) const {
    if (myfont == 0) return std::clamp(double(rt::char_width(c)), spacing, 999.0);
    return spacing;
}

void OBJ_WRITER::setHaltMark(double h, bool byChoice) {
    if (halt == 3) return;  // ended from outside: removed at the next begin-step
    halt = h;
    haltByChoice_ = byChoice;
}

void OBJ_WRITER::colourMark(char32_t letter) {
    // "\W" ends a coloured word: on a white bubble that is back to black ink.
    if (letter == U'W' && stylecolor == rt::c_black) {
        mycolor = stylecolor;
        return;
    }
    if (auto colour = markup_colour(letter)) mycolor = *colour;
}

void OBJ_WRITER::choiceMark() {
    ensure_choicer(*this);
    if (choicer == 453)
        setHaltMark(1, false);
    else if (choicer != 455)
        setHaltMark(5, true);
}

void writer_draw_pass(OBJ_WRITER& w) {
    w.shownTo_ = w.stringpos;
    w.drawFrame();
    const double scale = w.letterScale();
    const MarkupRules& rules = w.markup();
    w.penToOrigin();
    const PageChars p = w.page_;
    const bool battle = rt::room() == room_battle;
    const int last = std::min(int(w.stringpos), p.length());
    for (int n = 1; n <= last; ++n) {
        char32_t c = p.at(n);
        if (battle && rules.speakingOrder && c == U'[') {
            n += 2;
            continue;
        }
        if (c == U'&' || (c == U'#' && rules.hashBreaks)) {
            SCR_NEWLINE(w);
            continue;
        }
        if (c == U'^') {
            n += 1;
            continue;
        }
        if (c == U'\\') {
            const char32_t letter = p.at(n + 1), arg = p.at(n + 2);
            if (letter == U'C') {
                w.choiceMark();
            } else if ((letter == U'E' || letter == U'F') && rules.faceAndStyleMarks) {
                if (int d = digit_value(arg); d >= 0) (letter == U'E' ? global.faceemotion : global.facechoice) = d;
                n += 1;
            } else if (letter == U'T' && rules.faceAndStyleMarks) {
                if (auto t = w.typerForLetter(arg)) global.typer = *t;
                w.applyStyle(global.typer);
                n += 1;
            } else {
                w.colourMark(letter);
            }
            n += 2;
            c = p.at(n);
        }
        if (c == U'/') {
            double h = 1;
            switch (p.at(n + 1)) {
                case U'%': h = 2; break;
                case U'^': h = 4; break;
                case U'$': h = 5; break;
                case U'*': h = 6; break;
                default: break;
            }
            w.setHaltMark(h, false);
            return;
        }
        if (c == U'|' && rules.pipeEscapes) continue;
        if (c == 0) return;
        // The live rule: the character before "%" turns the page; the older one: "%" itself.
        const int mark = rules.percentAfter ? n + 1 : n;
        if (p.at(mark) == U'%') {
            if (p.at(mark + 1) == U'%') {
                w.destroy();
            } else {
                w.showPage(int(w.stringno) + 1);
            }
            return;
        }
        if (w.myx > w.writingxend) SCR_NEWLINE(w);
        if (w.cantdraw != 1 || !rules.cantdraw) draw_character(w, c, n, scale, w.advance(c));
    }
}

}  // namespace qm
