// The file menu's picture: the prompt, the slot boxes, the bottom row and
// the heart, in the room's 320 x 240 coordinates.
#include "core/box_draw.h"
#include "core/helpers.h"
#include "runtime/api.h"
#include "shell/newmenu.h"

namespace qm {

using namespace rt;

namespace {

constexpr Color kGrey = make_color_rgb(154, 154, 179);
constexpr Color kLightYellow = make_color_rgb(255, 255, 128);

enum class Look { Lit, Source, Danger, Dim };

struct LookStyle {
    const char* frame;
    Color text;
};

// Dim leaves the switch and shares the return below it, so a Look value without a case of its own
// also gets the dim frame and grey text. Only the lit frame is passed in, because it differs
// between menu versions.
LookStyle style(Look l, const char* litFrame) {
    switch (l) {
        case Look::Lit: return {litFrame, c_white};
        case Look::Source: return {"spr_menuframe_source", kLightYellow};
        case Look::Danger: return {"spr_menuframe_danger", c_red};
        case Look::Dim: break;
    }
    return {"spr_menuframe_dim", kGrey};
}

// Both arguments are small whole numbers held in doubles, so the exact comparison is reliable.
Color entryColour(double selected, double entry) { return selected == entry ? c_white : kGrey; }

// A one-line credit of the port.
constexpr const char* kCredit = "Quillmoor Green 移植版";

}  // namespace

// Puts the heart 15 left of the text it points at. In the slot-choosing states, selected 0 to 2
// are boxes 45 apart, and 3 and 4 are the bottom row: selected 1 gives (65, 115), selected 4 gives
// (175, 193.75). In the other states selected is the left or right option inside one box: slot 2
// with option 1 gives (166, 168).
void obj_newmenu::heartTarget() {
    if (state == "Selection" || state == "Copy 1" || state == "Copy 2" || state == "Erase 1") {
        soul_xx = selected == 4 ? 175 : 65;
        soul_yy = selected <= 2 ? 70 + 45 * selected : 193.75;
    } else {
        soul_xx = 76 + 90 * selected;
        soul_yy = 78 + 45 * (state == "Copy 3" ? copy_to : slot);
    }
}

void obj_newmenu::onDraw() {
    heartTarget();
    // Each draw covers half of the distance left, so the heart glides and slows down: from 65
    // towards 175 it passes 120, then 147.5. The target has to be worked out first, or the heart
    // would trail one frame behind the cursor.
    soul_x += (soul_xx - soul_x) * 0.5;
    soul_y += (soul_yy - soul_y) * 0.5;

    // The alpha is put back after the darkening rectangle, otherwise the text and boxes that
    // follow would be drawn at 0.4 too.
    const double alpha = draw_get_alpha();
    draw_set_alpha(0.4);
    draw_rectangle_color(0, 0, 319, 239, c_black, false);
    draw_set_alpha(alpha);

    draw_set_font(font_named(version().font));
    draw_set_halign(HAlign::Left);
    draw_set_valign(VAlign::Top);
    draw_textshad(40, 30, selection_text, c_white);
    if (version().credit) draw_textshad(40, 0, kCredit, c_white);

    if (state == "Selection" || state == "Slot") {
        draw_textshad(80, 190, "复制", entryColour(selected, 3));
        draw_textshad(190, 190, "抹除", entryColour(selected, 4));
    } else {
        // Here entry 3 is the cancel entry and entry 4 has no label.
        draw_textshad(80, 190, "取消", entryColour(selected, 3));
    }
    for (int i = 0; i < 3; ++i) drawSlot(i);
    draw_sprite_ext(sprite_find("spr_heartsmall"), 0, soul_x, soul_y, 1, 1, 0, version().heart, 1);
}

// Picks a look and, where the state asks for it, a question and two options, then draws the box
// from those. Without a question the first line is the name and time; without options the second
// line is the area.
void obj_newmenu::drawSlot(int i) {
    const SlotSummary& s = summary(i);
    const bool under = selected == i, isSource = slot == i, isTarget = copy_to == i;
    Look look = Look::Dim;
    const char* question = nullptr;
    const char* left = nullptr;
    const char* right = nullptr;
    if ((state == "Selection" || state == "Copy 1" || state == "Erase 1") && under) look = Look::Lit;
    if (state == "Slot" && isSource) {
        look = Look::Lit;
        left = s.used ? "继续" : "开始";
        right = "返回";
    }
    // The source is tested before the cursor, so it keeps its own frame even while the cursor is
    // on it.
    if (state == "Copy 2") look = isSource ? Look::Source : under ? Look::Lit : Look::Dim;
    auto ask = [&](Look l, const char* q, const char* yes, const char* no) {
        look = l;
        question = q;
        left = yes;
        right = no;
    };
    // The target is handled after the source, so its question and lit frame replace whatever look
    // was chosen just before.
    if (state == "Copy 3") {
        look = isSource ? Look::Source : Look::Dim;
        if (isTarget) ask(Look::Lit, "覆盖这份档案吗?", "是", "否");
    }
    if (state == "Erase 2" && isSource) ask(Look::Lit, "抹除这份档案?", "是", "否");
    if (state == "Erase 3" && isSource) ask(Look::Danger, "真的要将其抹除吗?", "是的!", "不要!");

    const LookStyle st = style(look, this->version().litFrame);
    // Boxes are 45 apart and 43.5 high, so the third one ends at 187.5, just above the bottom row
    // at 190.
    const double top = 45.0 * i;
    draw_menudbox(sprite_find(st.frame), 2, 54, 54 + top, 268, 97.5 + top);
    if (question) {
        draw_textshad(80, 60 + top, question, st.text);
    } else {
        draw_textshad(80, 60 + top, s.name, st.text);
        draw_set_halign(HAlign::Right);
        draw_textshad(235, 60 + top, s.time, st.text);
        // The alignment is shared drawing state: left at Right, it would shift the area line and
        // the boxes drawn after this one.
        draw_set_halign(HAlign::Left);
    }
    if (left) {
        // The options inside a box: white under the cursor, grey otherwise.
        draw_textshad(91, 77 + top, left, entryColour(selected, 0));
        draw_textshad(181, 77 + top, right, entryColour(selected, 1));
    } else {
        draw_textshad(80, 77 + top, s.area, st.text);
    }
}

}  // namespace qm
