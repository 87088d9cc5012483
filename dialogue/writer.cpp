/*
 * Types a text box page by page and acts on the player's keys at a page's end. onCreate applies
 * the style, runs the message script and copies global.msg into mystring; alarm 0 then moves
 * stringpos along the page while onDraw hands the writer to the draw pass. halt is the shared
 * state: 0 while typing, other values choose what pageEndAction does. showPage starts a page, and
 * reloadWith starts over with new pages for scr_msgup and scr_msgch.
 */
#include "dialogue/obj_writer.h"

#include <algorithm>
#include <cmath>

#include "core/globals.h"
#include "core/input_action.h"
#include "core/room_table.h"
#include "dialogue/choicers.h"
#include "dialogue/legacy_messages.h"
#include "dialogue/message_table.h"
#include "dialogue/text_styles.h"
#include "dialogue/writer_hooks.h"
#include "runtime/api.h"
#include "runtime/utf8.h"

namespace qm {

namespace {

constexpr double kWriterDepth = -1000;

// The curly apostrophe of pasted texts is typed as the plain one.
std::string plain_apostrophes(const std::string& s) {
    std::u32string chars = rt::utf8_decode(s);
    if (chars.find(U'\u2019') == std::u32string::npos) return s;
    std::replace(chars.begin(), chars.end(), U'\u2019', U'\'');
    return rt::utf8_encode(chars);
}

// The pages of `list` up to its first "%%%"; never more than it holds.
template <class List>
std::vector<std::string> pages_of(const List& list) {
    std::vector<std::string> out;
    for (const std::string& p : list) {
        if (p == "%%%") break;
        out.push_back(p);
    }
    return out;
}

bool writer_with_index_exists(double index) {
    for (OBJ_WRITER* w : rt::engine().all<OBJ_WRITER>())
        if (!w->destroyed() && w->index == index) return true;
    return false;
}

// Marks make no sound: in "^3" the ^ is silent itself and the 3 because of the character before
// it.
bool blips(const PageChars& p, double pos) {
    char32_t c = p.at(pos), before = p.at(pos - 1);
    if (c == U' ' || c == U'&' || c == U'^' || c == U'\\' || c == U'/' || c == U'%') return false;
    return before != U'^' && before != U'\\';
}

}  // namespace

void OBJ_WRITER::onCreate() {
    depth = kWriterDepth;
    index = 0;
    ordered = 0;
    cantdraw = 0;
    writingx = 0;
    writingy = 0;
    // Must come before the rounding and penToOrigin, which use the origin it sets. The dereference
    // relies on kStyles having a row 5.
    if (!applyStyle(global.typer)) apply_text_style(*this, *text_style(5));  // a typer without a row: the narrator
    x = std::round(x);
    y = std::round(y);
    doak = 0;
    stringno = 0;
    stringpos = 1;
    halt = 0;
    writingx = std::round(writingx);
    stylewritingx = std::round(stylewritingx);
    writingy = std::round(writingy);
    penToOrigin();
    // Has to run before pages_of, which copies what the script left in global.msg. With no pages
    // the writer is destroyed at its next begin step.
    runMessages(global.msc);
    mystring.clear();
    for (const std::string& p : pages_of(global.msg)) mystring.push_back(markup().plainApostrophes ? plain_apostrophes(p) : p);
    if (!mystring.empty()) setPage(mystring[0], true);
    alarm[0] = int(textspeed);
    choicer = 450;
    box = 1;
    box_dir = -1;
}

void OBJ_WRITER::onBeginStep() {
    if (halt == 3 || mystring.empty()) {
        destroy();
        return;
    }
    // These shake values also drive a wave: the angle grows by 20 a step at radius 2, but for 42
    // by 20 - 19 = 1 at radius 4.
    if (shake >= 39 && shake <= 43) {
        waveRadius = 2;
        waveAngle += 20;
        if (shake == 42) {
            waveRadius = 4;
            waveAngle -= 19;
        }
    }
}

void OBJ_WRITER::onAlarm(int n) {
    if (n == 0) tick();
}

void OBJ_WRITER::tick() {
    const double len = pageLength();
    // Returning before the alarm is set again stops the typing; showPage restarts it.
    if (stringpos >= len) return;
    alarm[0] = int(textspeed);
    // "[O" makes a battle writer wait its turn: found at position 1, it moves stringpos to 3,
    // where it stands until the writer with index - 1 is gone or pageOnTogether frees it.
    if (markup().speakingOrder && rt::room() == room_battle && page_.at(stringpos) == U'[' &&
        page_.at(stringpos + 1) == U'O') {
        ordered = 1;
        stringpos += 2;
    }
    if (ordered == 1 && !writer_with_index_exists(index - 1)) ordered = 0;  // nobody left to wait for
    if (ordered == 0) {
        stringpos += 1;
        const char32_t c = page_.at(stringpos);
        // Overrides the delay set above: "^3" waits 30 steps, while "^0" keeps textspeed.
        if (c == U'^') {
            const int d = digit_value(page_.at(stringpos + 1));
            if (d > 0) alarm[0] = 10 * d;
        }
        if (blips(page_, stringpos)) {
            const int snd = voice_sound(txtsound);
            if (snd >= 0) {
                rt::audio_stop_sound(snd);
                rt::audio_play_sound(snd, 10, false);
            }
        }
        // One tick can pass both marks: in "A&\RB" it goes from A at 1 over & at 2 and \R at 3 to
        // B at 5. The clamp below catches a jump past the end.
        if (c == U'&') stringpos += 1;
        if (page_.at(stringpos) == U'\\') stringpos += 2;
    }
    stringpos = std::min(stringpos, len);
}

void OBJ_WRITER::onStep() {
    if (keyboard_multicheck_pressed(0)) onUserEvent(0);
    // Event 0 can destroy the writer, which must not go on to reveal its page.
    if (destroyed()) return;
    if (keyboard_multicheck_pressed(1)) onUserEvent(1);
}

void OBJ_WRITER::onUserEvent(int n) {
    if (n == 0) pageEndAction();
    if (n == 1) reveal();
}

void OBJ_WRITER::reveal() {
    if (ordered != 1) stringpos = pageLength();
}

void OBJ_WRITER::pageEndAction() {
    // 0 does nothing, as the page is still typing, and 3 is left to onBeginStep.
    switch (int(halt)) {
        case 1: {
            // A question that would pick an empty branch keeps its page.
            auto* cursor = dynamic_cast<par_choicer*>(rt::engine().find(my_choicer));
            if (!cursor || cursor->acceptsConfirm()) pageOnTogether();
            break;
        }
        case 2: destroy(); break;
        case 4:
            global.myfight = 0;
            global.mnfight = 1;
            rt::keyboard_clear(rt::vk::enter);
            destroy();
            break;
        case 5:
            if (!haltByChoice_ && save_point_takes_confirm()) {
                scr_clearenter();
                destroy();
            }
            break;
        case 6:
            scr_clearenter();
            destroy();
            break;
        default: break;
    }
}

// Writers turn pages together: any live one still typing past position 1 blocks the turn, and if
// it is the next index and waiting, it is released. A writer that has just turned stands at
// position 1 with halt 0 and isn't counted, so others can turn in the same step.
void OBJ_WRITER::pageOnTogether() {
    global.alldone = 1;
    for (OBJ_WRITER* w : rt::engine().all<OBJ_WRITER>()) {
        if (w->destroyed() || w->halt != 0 || w->stringpos <= 1) continue;
        global.alldone = 0;
        if (w->ordered == 1 && w->index == index + 1) w->ordered = 0;
    }
    if (global.alldone != 1) return;
    halt = 0;
    haltByChoice_ = false;
    showPage(int(stringno) + 1);
}

void OBJ_WRITER::showPage(int n) {
    stringpos = 1;
    stringno = n;
    penToOrigin();
    alarm[0] = int(textspeed);
    // Past the last page the box stays open but empty while a choice cursor exists; length 0 keeps
    // tick from typing until new pages arrive.
    if (n >= 0 && size_t(n) < mystring.size()) {
        setPage(mystring[size_t(n)], true);
    } else if (rt::instance_exists<par_choicer>()) {
        setPage("", false);  // the cursor's reload fills it
    } else {
        destroy();
    }
}

// Overwrites from the front and keeps what lies beyond: two pages loaded over four leave the old
// third and fourth. Pages past kMaxPages are dropped.
void OBJ_WRITER::loadPages(const std::vector<std::string>& pages) {
    for (size_t i = 0; i < pages.size() && i < size_t(kMaxPages); ++i) {
        if (i < mystring.size())
            mystring[i] = pages[i];
        else
            mystring.push_back(pages[i]);
    }
}

void OBJ_WRITER::reloadWith(const std::vector<std::string>& pages) {
    writingx = std::round(writingx);
    writingy = std::round(writingy);
    loadPages(pages);
    halt = 0;
    haltByChoice_ = false;
    showPage(0);
}

void OBJ_WRITER::setPage(const std::string& text, bool written) {
    originalstring = text;
    page_ = PageChars(text);
    shownTo_ = 0;
    if (written) rt::engine().trace.emit("text", {{"text", text}});
}

void OBJ_WRITER::penToOrigin() {
    myx = writingx;
    myy = writingy;
}

void OBJ_WRITER::onDraw() { writer_draw_pass(*this); }

const MarkupRules& OBJ_WRITER::markup() const {
    static const MarkupRules live;
    return live;
}

bool OBJ_WRITER::applyStyle(double typer) {
    SCR_TEXTTYPE(*this, typer);
    // Tests global.typer rather than the argument, because 0 stands for the current style.
    return text_style(global.typer).has_value();
}

std::optional<double> OBJ_WRITER::typerForLetter(char32_t letter) const { return typer_for_letter(letter); }

void OBJ_WRITER::onDestroy() { writer_removal_hook(*this); }

void SCR_NEWLINE(OBJ_WRITER& w) {
    w.myx = w.writingx;
    w.myy += w.vspacing;
}

void OBJ_WRITER::runMessages(double msc) {
    if (messages == MessageTable::older) SCR_TEXTs(*this, msc);
    else SCR_TEXT(*this, msc);
}

void scr_msgup(OBJ_WRITER& w) {
    global.msc += 1;
    // Refills global.msg for the raised number, so it must run before the reload reads the pages.
    w.runMessages(global.msc);
    w.reloadWith(pages_of(global.msg));
}

void scr_msgch(OBJ_WRITER& w, int answer) {
    // An answer outside msg_choice leaves the current page and halt as they are.
    if (answer < 0 || size_t(answer) >= global.msg_choice.size()) return;
    w.reloadWith(pages_of(global.msg_choice[answer]));
}

}  // namespace qm
