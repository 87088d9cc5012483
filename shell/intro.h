// The intro story of room 1: a picture book of six two-page spreads, two
// captions and two pictures each, typed in black onto the pages; the book
// turns its page between spreads. At the end, or at once on Confirm, the
// screen fades out to the title.
#pragma once

#include <array>
#include <string>

#include "runtime/object.h"

namespace qm {

class obj_newintro : public rt::GameObject {
    RT_OBJECT(obj_newintro, rt::GameObject)
public:
    std::array<std::string, 12> msg;  // the captions
    double am = 0;  // the caption shown last
    double my = 0;  // the spread shown
    void fields(rt::Fields& f) override { f("msg", msg)("am", am)("my", my); }

    void onCreate() override;
    void onAlarm(int n) override;
    void onStep() override;
    void onDraw() override;

    // The book's page turn has ended: the next spread's left caption.
    void pageTurned();

private:
    void showCaption(int n, bool left);
    void startTimer();
    bool skipped_ = false;
};

class obj_introbook : public rt::GameObject {
    RT_OBJECT(obj_introbook, rt::GameObject)
public:
    void onCreate() override;
    void onStep() override;
    void onAnimationEnd() override;
    void turnPage();
    bool turning() const;
};

}  // namespace qm
