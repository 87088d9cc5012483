/*
 * Talk objects poll for Confirm in their step and, on a hit, raise user event 0 on themselves.
 * That event copies msc, typer and the pages into the globals, then opens the writer, so the text
 * is in place before the box exists. The writer goes to the half of the view the player is not in.
 * A fight talk also arms alarm 0, which waits for the writer to close before it hands over to the
 * battle.
 */
#include "overworld/talk.h"

#include "core/globals.h"
#include "core/input_action.h"
#include "core/room_table.h"
#include "core/writer_link.h"
#include "overworld/facing.h"
#include "overworld/menu.h"
#include "overworld/player.h"
#include "runtime/api.h"

namespace qm {

namespace {

constexpr int kConfirm = 0;
// Ends a page list. Unset slots hold it too, so a list needs no separate length.
const std::string kEnd = "%%%";

bool talkLocksFree() { return !writer_exists() && !rt::instance_exists<obj_CMenu>(); }

void areaLook(rt::GameObject& o) {
    o.sprite_index = rt::sprite_find("spr_area");
    o.visible = false;
}

}  // namespace

bool player_may_talk() { return talkLocksFree() && global.move == 1; }

// ---------------------------------------------------------------- shared

TalkPages::TalkPages() { msg.fill(kEnd); }

void TalkPages::talkFields(rt::Fields& f) { f("msc", msc)("typer", typer)("msg", msg); }

bool TalkPages::loadGlobals(const std::vector<std::string>& pages) const {
    if (msc == 0 && pages.empty()) return false;  // an empty box would hold the player for good
    global.msc = msc;
    global.typer = typer;
    for (size_t i = 0; i < pages.size(); ++i) global.msg[long(i)] = pages[i];
    return true;
}

std::vector<std::string> pages_of(const PageList& list) {
    std::vector<std::string> out;
    for (const std::string& p : list) {
        // Stops at the first gap: with msg[0] and msg[2] set but not msg[1], only msg[0] is
        // returned.
        if (p == kEnd) break;
        out.push_back(p);
    }
    return out;
}

bool open_writer_away_from_player(double shift) {
    const rt::GameObject* p = rt::instance_first<obj_player>();
    // With the view at y 200, a player at 310 puts the box at 200 and one at 309 puts it at 355.
    // Without a player it takes the lower place.
    bool top = p && p->y >= rt::view_yview() + 110;
    writer_create(rt::view_xview() + shift, rt::view_yview() + (top ? 0 : 155));
    return top;
}

// ---------------------------------------------------------------- obj_interactregular

void obj_interactregular::onCreate() {
    areaLook(*this);
    // The TalkPages constructor fills only msg. Left as empty strings, msg2 would count as 99
    // pages.
    msg2.fill(kEnd);
}

void obj_interactregular::fields(rt::Fields& f) {
    talkFields(f);
    area_fields(f, *this);
    f("msg2", msg2).pages("msg_act", msgAct_, kPages);
    f("acted", acted)("act", act)("acts", acts)("touch_only", touch_only);
}

const std::string& obj_interactregular::msgAct(int page, int stage) const {
    auto it = msgAct_.find({page, stage});
    return it == msgAct_.end() ? kEnd : it->second;
}

std::vector<std::string> obj_interactregular::stagePages(int stage) const {
    std::vector<std::string> out;
    for (int page = 0; page < kPages && msgAct(page, stage) != kEnd; ++page) out.push_back(msgAct(page, stage));
    return out;
}

void obj_interactregular::onStep() {
    if (!talkLocksFree() || !(keyboard_multicheck_pressed(kConfirm) || touch_only == 1)) return;
    obj_player* p = rt::instance_first<obj_player>();
    if (!p) return;
    FacingResult r = facing_test(*this, *p, 3);
    // The push below depends on the side alone, not on whether the talk started. y grows
    // downwards, so each case moves the player away from the object.
    if (r.pass) event_user(*this, 0);
    if (touch_only != 1) return;
    switch (r.side) {
        case FacingSide::Above: p->y -= 3; break;
        case FacingSide::Below: p->y += 3; break;
        case FacingSide::Left: p->x -= 3; break;
        case FacingSide::Right: p->x += 3; break;
        default: break;
    }
}

void obj_interactregular::onUserEvent(int n) {
    if (n == 0) say();
    // Copies the second set over the start of msg without opening a box; it shows at the next
    // event 0, provided acted is not 1.
    if (n == 1) {
        std::vector<std::string> second = pages_of(msg2);
        for (size_t i = 0; i < second.size(); ++i) msg[i] = second[i];
    }
}

void obj_interactregular::say() {
    // Kept because act advances below. With act 2 and acts 3, act becomes 3 while shown stays 2,
    // which is what the gold check compares with acts - 1.
    const int shown = int(act);
    // With nothing to say, leaves before the portrait, the stage and the gold are touched.
    if (!loadGlobals(acted == 1 ? stagePages(shown) : pages_of(msg))) return;
    const double shift = typer == 9 ? 60 : 0;
    if (typer == 9) {
        const rt::GameObject* p = rt::instance_first<obj_player>();
        // Must use the same 110 px split as open_writer_away_from_player: the portrait then sits
        // 20 px below the box's top either way, at 20 for 0 and at 175 for 155.
        bool low = p && p->y >= rt::view_yview() + 110;
        rt::engine().createByName("obj_face_kestrintalk", rt::view_xview() + 30, rt::view_yview() + (low ? 20 : 175));
    }
    // Stops at acts, so the last stage repeats: acts 2 shows stages 0, 1, 2, 2.
    if (acted == 1 && act < acts) act += 1;
    // The dog of the second shop hides 10 G, found at the talk before its last.
    if (rt::room() == room_mines11a_shop2 && shown == acts - 1 && global.areapop[5] == 0) {
        global.gold += 10;
        global.areapop[5] = 1;
    }
    open_writer_away_from_player(shift);
}

// ---------------------------------------------------------------- obj_interactnotsolid

void obj_interactnotsolid::onCreate() { areaLook(*this); }

void obj_interactnotsolid::fields(rt::Fields& f) {
    talkFields(f);
    area_fields(f, *this);
}

void obj_interactnotsolid::onStep() {
    if (!talkLocksFree() || !keyboard_multicheck_pressed(kConfirm)) return;
    obj_player* p = rt::instance_first<obj_player>();
    if (p && rt::instances_overlap(*this, *p)) event_user(*this, 0);
}

void obj_interactnotsolid::onUserEvent(int n) {
    if (n == 0 && loadGlobals(pages_of(msg))) open_writer_away_from_player(0);
}

// ---------------------------------------------------------------- obj_intofight_interact

void obj_intofight_interact::onCreate() { areaLook(*this); }

void obj_intofight_interact::fields(rt::Fields& f) {
    talkFields(f);
    area_fields(f, *this);
    f("myfight", myfight);
}

void obj_intofight_interact::onStep() {
    if (writer_exists() || !keyboard_multicheck_pressed(kConfirm)) return;
    if (facing_test(*this, global.sp).pass) event_user(*this, 0);
}

void obj_intofight_interact::onUserEvent(int n) {
    if (n != 0) return;
    if (loadGlobals(pages_of(msg))) open_writer_away_from_player(0);
    // Armed even when there was nothing to say, so a fight without text still starts.
    alarm[0] = 1;
}

void obj_intofight_interact::onAlarm(int n) {
    if (n != 0) return;
    // Looks again at the next alarm until the writer is gone.
    if (writer_exists()) {
        alarm[0] = 1;
        return;
    }
    obj_player* p = rt::instance_first<obj_player>();
    global.battlename = myfight;
    global.nextroom = rt::room();
    if (p) {
        global.battlex = p->x;
        global.battley = p->y;
    }
    global.move = 0;
    rt::engine().createByName("obj_battlewarning", -20, -20);
}

}  // namespace qm
