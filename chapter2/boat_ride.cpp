/*
 * Slides the scenery on each step while alarms drive one of two act sequences, so the water keeps
 * moving whether or not anyone is talking. The route read at the start of the visit decides which
 * alarm is armed, and that alarm's index reaches runAct() as k. Both sequences end in the default
 * case, ashore(), which names the arrival marker and starts the fade to the next room.
 */
#include "chapter2/boat_ride.h"

#include "core/globals.h"
#include "core/music.h"
#include "core/room_table.h"
#include "runtime/api.h"
#include "runtime/engine.h"

namespace qm {

namespace {

constexpr double kFarShore = 1000000, kNearShore = 999999;  // the shores' tile layers
constexpr double kShoreRepeat = 400;

void shift_shores(double dx) {
    rt::engine().tileLayerShift(kFarShore, dx, 0);
    rt::engine().tileLayerShift(kNearShore, dx, 0);
}

}  // namespace

void obj_ridewater::onCreate() {
    sprite_index = rt::sprite_find("spr_ridewater");
    image_speed = 0;
}

void obj_boatride::onCreate() {
    SceneSequencer::onCreate();
    box = BoxAt::Top;
    typer = global.genocide == 1 ? 36 : 7;
    xoff = 0;
    xoff2 = 0;
}

void obj_boatride::fields(rt::Fields& f) {
    SceneSequencer::fields(f);
    f("xoff", xoff)("xoff2", xoff2);
}

void obj_boatride::onVisitStart() {
    music_play("mus_ambientwater");
    if (global.genocide == 1) {
        alarm[1] = 90;
        removeAll({"obj_puzzlezavovo"});
    } else {
        alarm[0] = 90;
    }
    global.flag[25] = 1;
}

void obj_boatride::onStep() {
    SceneSequencer::onStep();
    scroll();
}

void obj_boatride::scroll() {
    // Each piece is placed from its own xstart, so no error builds up; xoff counts 0 to 19 and
    // wraps to 0.
    for (par_water* w : rt::engine().all<par_water>()) w->x = w->xstart - xoff;
    xoff = double((int(xoff) + 1) % 20);
    shift_shores(-0.5);
    xoff2 += 0.5;
    // The shores move by relative shifts: 800 steps of 0.5 add up to 400, and one shift of +400
    // then puts the layers back exactly where they began.
    if (xoff2 >= kShoreRepeat) {
        shift_shores(kShoreRepeat);
        xoff2 = 0;
    }
}

void obj_boatride::runAct(int k) {
    if (k == 0) normalAct();
    if (k == 1) voiceAct();
}

void obj_boatride::normalAct() {
    switch (int(act)) {
        case 0:
            setPages("circus.ride.here");
            say();
            next(1, 90);
            break;
        case 1:
            setPages("circus.ride.confession");
            say();
            setChoice(Cursor::Vertical3);
            next(2);
            break;
        default: ashore(); break;
    }
}

void obj_boatride::voiceAct() {
    switch (int(act)) {
        case 0:
            setPages("circus.ride.voice.praise");
            say();
            next(1, 1, 1);
            break;
        // Says nothing: this act only puts a 90-frame pause between the two speeches.
        case 1: next(2, 90, 1); break;
        case 2:
            setPages("circus.ride.voice.soon");
            say();
            next(3, 1, 1);
            break;
        default: ashore(); break;
    }
}

// The boat comes ashore by the ladder down to the dock.
void obj_boatride::ashore() {
    if (int s = rt::sound_find("mus_ambientwater"); s >= 0) rt::audio_sound_gain(s, 0, 1500);
    global.nextpos = std::string(1, 'B');  // (a plain literal trips a false -Wrestrict)
    fadeToRoom(0.03, room_forest15);
}

}  // namespace qm
