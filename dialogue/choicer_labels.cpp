// The two-label cursors, which draw their own words: 454 for the circus
// games and the chapter title card, 455 for the laptop battle's questions.
// Both wait for Left or Right before Confirm counts.
#include <algorithm>

#include "core/globals.h"
#include "core/helpers.h"
#include "core/input_action.h"
#include "core/room_table.h"
#include "dialogue/choicers.h"
#include "dialogue/links.h"
#include "dialogue/obj_writer.h"
#include "runtime/api.h"

namespace qm {

namespace {

bool in_laptop_battle() { return rt::room() == room_battle && global.battlename == "笔记本电脑"; }

double first_slot_tospare() {
    MonsterSlotLink* slot = find_link<MonsterSlotLink>("obj_monster1");
    return slot ? slot->linkTospare() : 0;
}

// The laptop's third question answered on the right ends the battle badly.
void maybe_leave_laptop(double picked) {
    if (in_laptop_battle() && first_slot_tospare() >= 3 && picked == 1) {
        rt::audio_stop_all();
        rt::room_goto(room_laptop_bad);
    }
}

void pick_side(double& mychoice) {
    if (keyboard_multicheck_pressed(5))
        mychoice = -1;
    else if (keyboard_multicheck_pressed(6))
        mychoice = 1;
}

// Labels `dy` above the cursor, the picked one yellow; `left` and `right`
// are the first label's left edge and the second's right edge.
void draw_labels(const std::string (&labels)[2], double mychoice, double left, double right, double y) {
    color_selected(mychoice, -1, rt::c_yellow, rt::c_white);
    rt::draw_set_halign(rt::HAlign::Left);
    rt::draw_text(left, y, labels[0]);
    color_selected(mychoice, 1, rt::c_yellow, rt::c_white);
    rt::draw_set_halign(rt::HAlign::Right);
    rt::draw_text(right, y, labels[1]);
    rt::draw_set_halign(rt::HAlign::Left);
}

}  // namespace

// ---- 454

void obj_choicer_horizontal1::place(const OBJ_WRITER& w) {
    const bool titleCard = rt::room() == room_minesend;
    startx_ = rt::view_xview() + 160;
    x = startx_;
    y = w.ystart + (titleCard ? 66 : 38);
    choice[0] = titleCard ? "是 " : "玩耍";
    choice[1] = titleCard ? "否 " : "不要";
}

void obj_choicer_horizontal1::move() {
    pick_side(mychoice);
    if (mychoice == 0) scr_clearenter();
}

bool obj_choicer_horizontal1::loadsBranch() const {
    const int r = rt::room();
    return r != room_circustent3 && r != room_minesend && r != room_battle;
}

void obj_choicer_horizontal1::confirm() {
    if (mychoice == 0) return;
    const int r = rt::room();
    if (r == room_circustent3 || r == room_minesend) {
        global.choice = answerOf();
        if (OBJ_WRITER* w = writer()) w->destroy();
        destroy();
    } else if (r == room_battle) {
        if (!in_laptop_battle()) return;
        maybe_leave_laptop(mychoice);
        destroy();
    } else {
        par_choicer::confirm();
    }
}

void obj_choicer_horizontal1::onDraw() {
    draw_self();
    OBJ_WRITER* w = writer();
    rt::draw_set_font(w ? w->myfont : 7);
    draw_labels(choice, mychoice, startx_ - 110, startx_ + 130, y - 4);
    x = mychoice < 0 ? startx_ - 130 : mychoice > 0 ? startx_ + 65 : startx_;
}

// ---- 455

void obj_choicer_horizontal2::onCreate() {
    par_choicer::onCreate();
    if (global.battlename != "笔记本电脑") return;
    const double q = first_slot_tospare();
    if (q == 1) {
        choice[0] = "先喝牛奶";
        choice[1] = "先吃#谷物";
    } else if (q == 2) {
        choice[0] = "有菠萝的";
        choice[1] = "没有#菠萝的";
    } else if (q == 3) {
        choice[0] = "我喜欢";
        choice[1] = "不喜欢 ";
    }
}

// Below the question's last line, so that the labels (8 px above the
// cursor) and the heart never cover a question of two lines or more.
void obj_choicer_horizontal2::place(const OBJ_WRITER& w) {
    startx_ = rt::view_xview() + 320;
    x = startx_;
    const std::string& q = w.originalstring;
    const double lines = 1 + double(std::count(q.begin(), q.end(), '&') + std::count(q.begin(), q.end(), '#'));
    y = std::max(w.ystart + 47, w.writingy + lines * w.vspacing + 8);
}

void obj_choicer_horizontal2::move() { pick_side(mychoice); }

bool obj_choicer_horizontal2::loadsBranch() const { return rt::room() != room_battle; }

void obj_choicer_horizontal2::confirm() {
    if (mychoice == 0) return;
    if (rt::room() != room_battle) {
        par_choicer::confirm();
        return;
    }
    maybe_leave_laptop(mychoice);
    // The text ends and the monsters speak.
    rt::instance_destroy_all<OBJ_WRITER>();
    for (const char* name : {"obj_monster1", "obj_monster2", "obj_monster3"}) {
        const std::vector<rt::GameObject*> slots = instances_named(name);
        for (rt::GameObject* o : slots) rt::engine().raiseUserEvent(o, 4);
    }
    if (BattleLink* battle = find_link<BattleLink>("obj_battlecontroller")) battle->linkSetStage(7);
    scr_clearenter();
    destroy();
}

void obj_choicer_horizontal2::onDraw() {
    draw_self();
    const int font = rt::engine().fonts.find("fnt_main");
    if (font >= 0) rt::draw_set_font(font);
    draw_labels(choice, mychoice, startx_ - 220, startx_ + 260, y - 8);
    x = mychoice < 0 ? startx_ - 260 : mychoice > 0 ? startx_ + 120 : startx_;
}

}  // namespace qm
