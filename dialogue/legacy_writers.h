// Older writers that no live object creates: one that shows its first page
// whole at once, and the unfinished one that only loads its pages.
#pragma once

#include <string>
#include <vector>

#include "dialogue/obj_writer.h"

namespace qm {

// The first page of global.msg, whole at once: no typing, voice or keys.
// Its mark-up knows only the colours R, W, X and B, "\P", which turns the
// rest red wave text in the bubble font, and "\C", which opens the
// two-option cursor; "\E", "\F" and "\T" do nothing.
class OBJ_INSTAWRITER : public OBJ_WRITER {
    RT_OBJECT(OBJ_INSTAWRITER, OBJ_WRITER)
public:
    OBJ_INSTAWRITER() { messages = MessageTable::older; }
    void onCreate() override;
    void onAlarm(int) override {}
    void onStep() override {}

protected:
    const MarkupRules& markup() const override;
    void colourMark(char32_t letter) override;
    void choiceMark() override;
};

// Applies the style and copies global.msg up to "%%%", without the message
// table; it was never given typing, keys or drawing.
class OBJ_NOMSCWRITER : public rt::GameObject {
    RT_OBJECT(OBJ_NOMSCWRITER, rt::GameObject)
public:
    std::vector<std::string> mystring;
    void fields(rt::Fields& f) override { f("mystring", mystring); }
    void onCreate() override;
};

// Ends the open text boxes and shows the battle's item lines at once at the
// box's corner: message 9 on the item page (global.bmenuno 3), 10 on its
// second half (3.5).
void scr_itemrewrite();

}  // namespace qm
