/*
 * Steers a ghost guide through a chain of acts, from praise to solving the puzzle for the player.
 * act holds the next one: an alarm starts the first, Confirm at the guide starts the talks after
 * it, and once the offer is accepted the end of each wait or walk leads on. global.areapop[2], set
 * here or by the board, marks the face as solved, and areapop[12] remembers the encouragement, so
 * a later visit can go straight to the offer.
 */
#include "chapter2/face_skip.h"

#include "chapter2/face_puzzle.h"
#include "chapter2/puzzle_ghost.h"
#include "core/globals.h"
#include "core/input_action.h"
#include "core/writer_link.h"
#include "overworld/menu.h"
#include "overworld/player.h"
#include "overworld/sounds.h"
#include "runtime/api.h"

namespace qm {

namespace {

constexpr int kConfirm = 0;
constexpr double kWalk = 3;

enum Act { kPraise, kEncourage, kOffer, kAnswer, kSolve, kLeave };

bool ghost_here() { return rt::instance_exists<obj_puzzlezavovo>(); }

// A negative coordinate stands for the ghost's own at the time of the call. From (230, 160), where
// the walk round the board ends, {170, -1}, {170, 80} becomes (170, 160), then (170, 80).
void walk_ghosts(std::initializer_list<std::pair<double, double>> to) {
    rt::with<obj_puzzlezavovo>([to](obj_puzzlezavovo& g) {
        g.dirs = 1;
        std::vector<std::pair<double, double>> points;
        for (auto [px, py] : to) points.push_back({px < 0 ? g.x : px, py < 0 ? g.y : py});
        g.walk(points, kWalk);
    });
}

}  // namespace

void obj_puzzlezavovo_3::onCreate() {
    SceneSequencer::onCreate();
    box = BoxAt::Top;
    typer = 7;
}

void obj_puzzlezavovo_3::onVisitStart() {
    act = kPraise;
    if (global.areapop[2] == 1) {
        open_puzzle_room();
        rt::instance_destroy_all<obj_puzzlezavovo>();
        destroy();
        return;
    }
    if (global.genocide == 1) {
        rt::instance_destroy_all<obj_puzzlezavovo>();
        destroy();
        return;
    }
    // With the flag set no alarm is started here, so the guide keeps quiet until onStep hears a
    // Confirm.
    if (global.flag[459] == 0) alarm[0] = 3;
    else act = global.areapop[12] == 1 ? kOffer : kEncourage;
}

// Talked to from below, facing any way.
void obj_puzzlezavovo_3::onStep() {
    if (writer_exists() || rt::instance_exists<obj_CMenu>() || global.move != 1 || !keyboard_multicheck_pressed(kConfirm))
        return;
    const obj_player* p = rt::instance_first<obj_player>();
    if (p && rt::instances_overlap_at(*this, x, y + 3, *p)) alarm[0] = 1;
}

void obj_puzzlezavovo_3::talk(const char* text) {
    msc = 0;
    typer = 7;
    setPages(text);
    say();
}

void obj_puzzlezavovo_3::runAct(int k) {
    if (k != 0) return;
    switch (int(act)) {
        case kPraise:
            talk("face.praise");
            // The next talk waits for a new Confirm in onStep.
            act = kEncourage;
            break;
        case kEncourage:
            talk("face.encourage");
            global.areapop[12] = 1;
            act = kOffer;
            break;
        case kOffer: offerSkip(); break;
        case kAnswer: answer(); break;
        case kSolve: solveFace(); break;
        case kLeave: walkAway(); break;
        default: break;
    }
}

void obj_puzzlezavovo_3::offerSkip() {
    global.move = 0;
    setBranch(0, "face.skip_yes");
    setBranch(1, "face.skip_no");
    talk("face.skip");
    setChoice(Cursor::Vertical1);
    next(kAnswer);
}

// Yes: the ghost walks round the board to its right side; its walk's end
// lets the face be put right. A face the player put right already leaves
// only the walk, and no ghost leaves nothing to wait for.
void obj_puzzlezavovo_3::answer() {
    if (global.choice != 0) {
        global.move = 1;
        // Refused, the offer stays open: the next Confirm at the guide asks again.
        act = kOffer;
        return;
    }
    global.move = 0;
    walk_ghosts({{250, -1}, {250, 160}, {230, 160}});
    if (global.areapop[2] == 1) {
        if (!ghost_here()) global.move = 1;
        destroy();
        return;
    }
    act = kSolve;
    if (!ghost_here()) alarm[0] = 15;
}

void obj_puzzlezavovo_3::solveFace() {
    global.move = 0;
    play_sound("snd_screenshake");
    // solve only moves the tiles; this flag is what makes the board's onStep open the way, so both
    // are needed before the ghost walks north.
    global.areapop[2] = 1;
    rt::with<obj_thalricface_puzzle>([](obj_thalricface_puzzle& b) { b.solve(); });
    next(kLeave, 30);
}

// North through the opened way; the ghost gives the player back at its end.
void obj_puzzlezavovo_3::walkAway() {
    global.move = 0;
    walk_ghosts({{170, -1}, {170, 80}});
    if (!ghost_here()) global.move = 1;
    destroy();
}

}  // namespace qm
