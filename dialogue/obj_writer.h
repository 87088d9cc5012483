// OBJ_WRITER: the text box. It copies its pages from global.msg (after the
// message table has had its say), types the current page one character per
// tick with a voice blip, waits at the page ends for Confirm, and removes
// itself at the end of the conversation. Its drawing pass applies the
// mark-up of the revealed text every frame (writer_draw.cpp).
//
// `halt`, the page state that the drawing pass sets:
//   0 typing (or a page without page end, fully typed)
//   1 "/"            Confirm turns the page once no other writer types
//   2 "/%", "/%%"    Confirm closes; on removal the shop is left or the
//                    storage box opens
//   3 set by others  removed at the next begin-step
//   4 "/^"           Confirm closes
//   5 "/$" or "\C"   Confirm closes where a save point exists and then opens
//                    its prompt, for "/$" only; a question waits for its cursor
//   6 "/*"           Confirm closes; on removal the in-game menu closes
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/writer_link.h"
#include "dialogue/page_chars.h"
#include "runtime/object.h"
#include "runtime/types.h"

namespace qm {

// How a writer reads the mark-up: the live rules, or the older writer's.
struct MarkupRules {
    bool speakingOrder = true;      // "[O]" in battle waits for the previous speaker
    bool hashBreaks = true;         // "#" starts a new line
    bool pipeEscapes = true;        // "|" is never drawn
    bool percentAfter = true;       // the character before "%" turns the page; else "%" itself does
    bool cantdraw = true;           // `cantdraw` 1 hides the letters
    bool plainApostrophes = true;   // the curly apostrophe is typed as the plain one
    bool faceAndStyleMarks = true;  // "\E", "\F" and "\T" act
};

class OBJ_WRITER : public rt::GameObject, public WriterLink {
    RT_OBJECT(OBJ_WRITER, rt::GameObject)

public:
    static constexpr int kMaxPages = 99;

    void onCreate() override;
    void onBeginStep() override;
    void onAlarm(int n) override;
    void onStep() override;
    void onDraw() override;
    void onUserEvent(int n) override;
    void onDestroy() override;

    void setMycolor(double colour) override { mycolor = rt::Color(colour); }
    void setBox(double b) override { box = b; }

    // ---- the style (SCR_TEXTSETUP)
    int myfont = 7;
    rt::Color mycolor = rt::c_white;
    double writingx = 0, writingy = 0, writingxend = 0;
    double shake = 0, textspeed = 1, txtsound = 79, spacing = 8, vspacing = 18;
    // The origin x that the style gave, before a voice object moved it.
    double stylewritingx = 0;
    // The ink the style gave: black in the speech bubbles.
    rt::Color stylecolor = rt::c_white;

    // ---- the pages
    std::vector<std::string> mystring;
    double stringno = 0;
    std::string originalstring;
    double stringpos = 1;
    double halt = 0;

    // ---- set by callers and others
    double index = 0, ordered = 0, cantdraw = 0;
    double choicer = 450;
    int my_choicer = rt::noone;
    double box = 1, box_dir = -1;

    // ---- the message table it runs, and that table's scratch
    MessageTable messages = writer_next_table();
    double doak = 0, noroom = 0, afford = 0;
    // Lets the table this writer runs write message `msc` into global.msg.
    void runMessages(double msc);

    // ---- the pen of the drawing pass
    double myx = 0, myy = 0;
    void fields(rt::Fields& f) override {
        f("myfont", myfont)("mycolor", mycolor)("writingx", writingx)("writingy", writingy);
        f("writingxend", writingxend)("shake", shake)("textspeed", textspeed)("txtsound", txtsound);
        f("spacing", spacing)("vspacing", vspacing)("stylewritingx", stylewritingx)("mystring", mystring);
        f("stringno", stringno)("originalstring", originalstring)("stringpos", stringpos)("halt", halt);
        f("index", index)("ordered", ordered)("cantdraw", cantdraw)("choicer", choicer)("my_choicer", my_choicer);
        f("box", box)("box_dir", box_dir)("doak", doak)("noroom", noroom)("afford", afford)("myx", myx)("myy", myy);
    }

    // The current page as characters (1-based; outside reads 0).
    const PageChars& page() const { return page_; }
    int pageLength() const { return page_.length(); }
    // Letters were typed since the page was last drawn: the player has not
    // seen them, and `halt` does not yet show a page end among them.
    bool typedUnseen() const { return shownTo_ < stringpos; }
    // Shows page `n` from its start; past the last stored page the box
    // waits on an empty page while a choice cursor is open (its reload is
    // coming), and otherwise closes.
    void showPage(int n);
    // Copies `pages` into mystring from index 0, leaving later entries as
    // they were.
    void loadPages(const std::vector<std::string>& pages);
    // The reload of a cursor's answer: `pages` from page 0, typing anew.
    void reloadWith(const std::vector<std::string>& pages);
    // The question rests at halt 5 for its cursor, not for a save point.
    bool waitingOnChoice() const { return haltByChoice_; }

    // Wave motion of the wave styles (shake 39 to 43).
    double waveAngle = 0, waveRadius = 0;

protected:
    // ---- what an older writer does differently
    virtual const MarkupRules& markup() const;
    // Applies the style row of `typer` (SCR_TEXTTYPE); false when the table has none.
    virtual bool applyStyle(double typer);
    // The typer of a "\T" mark's letter; nullopt keeps the current one.
    virtual std::optional<double> typerForLetter(char32_t letter) const;
    // The "\C" mark: the cursor of `choicer`, and the page's halt.
    virtual void choiceMark();
    // A "\" mark with any other letter: a colour, or nothing.
    virtual void colourMark(char32_t letter);
    virtual void drawFrame();
    virtual double letterScale() const;
    // How far the pen moves after `c`.
    virtual double advance(char32_t c) const;
    // `halt` from a mark, unless the writer was ended from outside.
    void setHaltMark(double h, bool byChoice);

private:
    friend void writer_draw_pass(OBJ_WRITER& w);
    void tick();
    void pageEndAction();
    void reveal();
    void pageOnTogether();
    void penToOrigin();
    void setPage(const std::string& text, bool written);

    PageChars page_;
    bool haltByChoice_ = false;
    double shownTo_ = 0;  // stringpos at the last drawing pass
};

// The writer's drawing pass (writer_draw.cpp).
void writer_draw_pass(OBJ_WRITER& w);

// Moves the pen to the start of the next line.
void SCR_NEWLINE(OBJ_WRITER& w);

// Reloads the writer after a two-option answer: global.msc + 1 through the
// message table, then global.msg.
void scr_msgup(OBJ_WRITER& w);
// Reloads the writer with the branch global.msg_choice[answer].
void scr_msgch(OBJ_WRITER& w, int answer);

}  // namespace qm
