/*
 * Opens solved puzzle rooms, greets the player in unsolved ones and moves the ghost about.
 * PuzzleHint decides at the start of a visit: a solved room is opened and cleared, the killing
 * route loses its ghost, and otherwise alarm 0 leads to runAct() and the hint. The ghost is a
 * separate object that walks a list of points, picks its sprite by direction and fades, all from
 * onStep().
 */
#include "chapter2/puzzle_ghost.h"

#include <cmath>
#include <utility>

#include "core/globals.h"
#include "core/helpers.h"
#include "core/room_table.h"
#include "overworld/solids.h"
#include "overworld/travel.h"
#include "runtime/api.h"

namespace qm {

namespace {

constexpr double kLowered = 1;

bool killing() { return global.genocide == 1; }

double sprite(const char* name) { return rt::sprite_find(name); }

}  // namespace

// ---------------------------------------------------------------- obj_spikes

void obj_spikes::onCreate() {
    sprite_index = rt::sprite_find("spr_spikes");
    image_speed = 0;
    depth = 900000;  // in the floor
}

void open_puzzle_room() {
    rt::with<obj_spikes>([](obj_spikes& s) { s.image_index = kLowered; });
    rt::instance_destroy_all<obj_plotwall>();
}

// ---------------------------------------------------------------- obj_puzzlezavovo

void obj_puzzlezavovo::onCreate() {
    image_speed = 0.2;
    // On the killing route the guide looks changed, but for his back.
    if (killing())
        dir = {sprite("spr_zavovo_right_geno"), sprite("spr_zavovo_back"), sprite("spr_zavovo_left_geno"),
               sprite("spr_zavovo_front_geno")};
    else
        dir = {sprite("spr_zavovo_right"), sprite("spr_zavovo_back"), sprite("spr_zavovo_left"),
               sprite("spr_zavovo_front")};
    sprite_index = int(dir[3]);
    set_direction(270);
}

// The direction goes through a getter and setter, so that writing the field calls set_direction().
void obj_puzzlezavovo::fields(rt::Fields& f) {
    f("dirs", dirs)("dir", dir)("fade", fade);
    f.property("direction", direction(), [this](double d) { set_direction(d); });
}

void obj_puzzlezavovo::onStep() {
    scr_depth(*this);
    if (walking()) walkStep();
    if (destroyed()) return;  // its walk ended here
    if (dirs == 1) {
        // The double fmod brings negative angles into 0 to 360 before the division: -90 becomes
        // 270, and 270 / 90 picks dir[3], the front sprite. Angles between are cut down, so 45
        // still gives 0, facing right.
        const int k = int(std::fmod(std::fmod(direction(), 360) + 360, 360) / 90) % 4;
        sprite_index = int(dir[size_t(k)]);
    }
    // This comes before the test for zero alpha below: a ghost fading in from 0 has 0.1 by then
    // and isn't removed.
    if (fade == "in" && image_alpha < 1) image_alpha += 0.1;
    if (fade == "out" && image_alpha > 0) image_alpha -= 0.1;
    if (rt::room() == room_circusstage) return;
    if (rt::place_meeting<obj_door>(*this, x, y) || image_alpha <= 0) leave();
}

void obj_puzzlezavovo::leave() {
    if (rt::room() == room_forest6) global.move = 1;
    destroy();
}

// Replaces a route already under way. An empty list means no walk, and walkEnd() is not run for
// it.
void obj_puzzlezavovo::walk(std::vector<std::pair<double, double>> points, double speed) {
    route_ = std::move(points);
    walkSpeed_ = speed;
}

void obj_puzzlezavovo::walkStep() {
    // The route must not be empty here; onStep() makes sure by asking walking() first.
    const auto [tx, ty] = route_.front();
    const double dist = rt::point_distance(x, y, tx, ty);
    if (dist > 0) set_direction(rt::point_direction(x, y, tx, ty));
    // The last stretch snaps to the point: 10 pixels at speed 3 leave 7, 4 and 1, and the fourth
    // step lands exactly. What is left of that step is not carried into the next leg.
    if (dist > walkSpeed_) {
        x += rt::lengthdir_x(walkSpeed_, direction());
        y += rt::lengthdir_y(walkSpeed_, direction());
        return;
    }
    x = tx;
    y = ty;
    route_.erase(route_.begin());
    if (route_.empty()) walkEnd();
}

// At the end of its walk the ghost goes, but by the unsolved face it turns
// up and lets the face puzzle's controller go on.
void obj_puzzlezavovo::walkEnd() {
    if (rt::room() == room_forest6 && global.areapop[2] == 0) {
        set_direction(90);
        if (rt::GameObject* c = instance_named("obj_puzzlezavovo_3")) c->alarm[0] = 15;
        return;
    }
    if (rt::room() == room_forest6) global.move = 1;
    destroy();
}

// ---------------------------------------------------------------- PuzzleHint

void PuzzleHint::onCreate() {
    SceneSequencer::onCreate();
    box = BoxAt::Top;
}

void PuzzleHint::onVisitStart() {
    act = 0;
    // Tested before the route, so a solved room opens on the killing route too.
    if (solved()) {
        open_puzzle_room();
        rt::instance_destroy_all<obj_puzzlezavovo>();
        destroy();
        return;
    }
    if (killing()) {
        rt::instance_destroy_all<obj_puzzlezavovo>();
        return;
    }
    if (global.flag[long(encounterFlag())] == 0) alarm[0] = 3;
}

void PuzzleHint::runAct(int k) {
    if (k != 0) return;
    global.move = 0;
    msc = 0;
    typer = style();
    setPages(hint());
    say();
    if (!staysAfterHint()) destroy();
}

bool obj_puzzlezavovo_1::solved() const { return global.areapop[0] == 1; }
double obj_puzzlezavovo_1::encounterFlag() const { return 457; }
bool obj_puzzlezavovo_2::solved() const { return global.areapop[1] == 1; }
double obj_puzzlezavovo_2::encounterFlag() const { return 458; }
// Here solved means 2, where the other three rooms test for 1. The areapop index is the class
// number less one and the flag is 456 plus it: 4 gives 3 and 460.
bool obj_puzzlezavovo_4::solved() const { return global.areapop[3] == 2; }
double obj_puzzlezavovo_4::encounterFlag() const { return 460; }
bool obj_puzzlezavovo_5::solved() const { return global.areapop[4] == 1; }
double obj_puzzlezavovo_5::encounterFlag() const { return 461; }

}  // namespace qm
