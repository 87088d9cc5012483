// Talk objects: signs, props and characters that the player examines or
// talks to. Each carries its own pages, which the room's placement fields
// fill (msg[0]=..., msg[1]=...), and shows them in a text box when the
// player presses Confirm next to it and facing it.
//
// They are areas (fields width and height, invisible): the room draws the
// prop with its tiles and the talk object lies over it.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "overworld/solids.h"
#include "runtime/object.h"

namespace qm {

constexpr int kPages = 99;
using PageList = std::array<std::string, kPages>;

// The fields every talk object shares and its say step.
struct TalkPages {
    TalkPages();
    double msc = 0;  // 0: its own pages; else a message of the message table
    double typer = 5;
    PageList msg;

    // msc, typer and msg[N].
    void talkFields(rt::Fields& f);
    // Sets msc and typer of the globals and copies `pages` into global.msg up
    // to the first "%%%"; false, with nothing changed, when there is nothing
    // to say (no message and no page).
    bool loadGlobals(const std::vector<std::string>& pages) const;
};

// The pages of a list up to, not including, the first "%%%".
std::vector<std::string> pages_of(const PageList& list);

// Whether a Confirm may start a talk: no text box and no in-game menu is
// open, and the player may move (so the Confirm that closes a box starts
// nothing else).
bool player_may_talk();

// Opens the text box in the half of the view away from the player, `shift`
// px from the view's left edge; returns whether the box sits at the top.
bool open_writer_away_from_player(double shift);

// Solid props, signs and characters, with staged talks, a second text set,
// the companion's portrait and touch triggers.
class obj_interactregular : public par_solid, public TalkPages {
    RT_OBJECT(obj_interactregular, par_solid)
public:
    PageList msg2;
    double acted = 0;  // 1: the pages come from the current stage of msg_act
    double act = 0, acts = 0;
    double touch_only = 0;  // 1: touching it talks, and pushes the player back

    void onCreate() override;
    void fields(rt::Fields& f) override;
    void onStep() override;
    void onUserEvent(int n) override;

    // The staged pages: msg_act[page][stage]; "%%%" where none is set.
    const std::string& msgAct(int page, int stage) const;
    std::vector<std::string> stagePages(int stage) const;

private:
    void say();
    rt::PageTable msgAct_;
};

// Things the player walks over: they talk while the player stands on them.
class obj_interactnotsolid : public rt::GameObject, public TalkPages {
    RT_OBJECT(obj_interactnotsolid, rt::GameObject)
public:
    void onCreate() override;
    void fields(rt::Fields& f) override;
    void onStep() override;
    void onUserEvent(int n) override;
};

// A talk that ends in the battle `myfight`.
class obj_intofight_interact : public par_solid, public TalkPages {
    RT_OBJECT(obj_intofight_interact, par_solid)
public:
    std::string myfight;
    void onCreate() override;
    void fields(rt::Fields& f) override;
    void onStep() override;
    void onUserEvent(int n) override;
    void onAlarm(int n) override;
};

}  // namespace qm
