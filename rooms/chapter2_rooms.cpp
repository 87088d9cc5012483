/*
 * Stores the creation code of the second chapter's rooms through set_room_code(), in three groups
 * that follow the way through the forest, the circus and the forest again. Each lambda sets its
 * exits first, then mostly the music, then adjusts the placed objects. killing_route() is read
 * when the code runs, not at registration, so the same lambda serves both routes. Story characters
 * are found by type name and placement order, so the order of objects in a room file matters here.
 */
#include "rooms/chapter2_rooms.h"

#include <functional>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/music.h"
#include "core/room_table.h"
#include "dialogue/links.h"
#include "rooms/chapter1_rooms.h"
#include "rooms/route.h"
#include "runtime/api.h"
#include "runtime/engine.h"
#include "shell/fades.h"

namespace qm {

namespace {

void room(rt::Engine& e, int index, std::function<void()> code) { set_room_code(e, index, std::move(code)); }

// The lasers of an ice-block room that start dark: the first `dark` of them
// in placement order (the horizontal ones are lasers too).
void darken_first_lasers(int dark) {
    // The loop ends at the smaller of `dark` and the number of lasers, so a room with 2 lasers
    // asked for 3 darkens both. Reordering lasers in the room file changes which ones start dark.
    const std::vector<rt::GameObject*> lasers = instances_named("obj_icelaser");
    for (int i = 0; i < dark && i < int(lasers.size()); ++i) lasers[size_t(i)]->image_index = 1;
}

void forest_rooms(rt::Engine& e) {
    room(e, room_tundra1, [] {
        set_exits(room_tundra1, {{'A', room_forest1}});
        music_stop("mus_forest");
        take_killing_route_pages();
        // The tiles of layer -100 stay only on the killing route.
        if (!killing_route()) rt::engine().tileLayerDelete(-100);
    });
    room(e, room_forest1, [] {
        set_exits(room_forest1, {{'A', room_tundra1}, {'B', room_forest2}});
        music_start("mus_forest");
        // Number 0 is the first talk object in placement order; off the killing route the sign
        // stays as it is.
        swap_sign_on_killing_route(0, "obj_snowlegs_interaction");
    });
    room(e, room_forest2, [] {
        set_exits(room_forest2, {{'A', room_forest3}, {'B', room_forest1}});
        set_sprite_on_all("obj_orangejuice_shop", "spr_orangejuice_snow");
        swap_sign_on_killing_route(0, "obj_snowyellowguy_interaction");
    });
    room(e, room_forest3, [] {
        set_exits(room_forest3, {{'A', room_forest2}, {'B', room_forest4}});
        music_resume("mus_forest");
    });
    room(e, room_forest4, [] {
        set_exits(room_forest4, {{'A', room_forest5}, {'B', room_forest3}});
        music_resume("mus_forest");
        // Once the beam has reached its receiver the mirrors stand as solved.
        if (global.areapop[1] == 1)
            for (rt::GameObject* m : std::vector(instances_named("obj_mirror"))) m->set_direction(90);
    });
    room(e, room_forest5, [] {
        set_exits(room_forest5, {{'A', room_forest4}, {'B', room_forest6}});
        music_start("mus_forest");
        take_killing_route_pages();
        // Both are looked up before either can be destroyed, since the numbers count the instances
        // present at the time of the call.
        rt::GameObject* guide = nth_named("obj_zavovo_2", 0);      // walks on with the player
        rt::GameObject* tormented = nth_named("obj_zavovo_2", 1);  // the one the bullies torment
        if (killing_route()) {
            // 270 is down and 90 is up, so the two face in opposite directions.
            face_with_dirs(nth_named("obj_ruraze_1", 0), 270);
            face_with_dirs(nth_named("obj_vudude_1", 0), 90);
        }
        // The two calls exclude each other: off the killing route the guide stays and the
        // tormented one is destroyed, on it the reverse.
        keep_on_route(guide, Route::Normal);
        keep_on_route(tormented, Route::Killing);
    });
    room(e, room_forest6, [] {
        set_exits(room_forest6, {{'A', room_forest7}, {'B', room_forest5}});
        music_resume("mus_forest");
    });
    room(e, room_forest7, [] {
        set_exits(room_forest7, {{'A', room_forest6}, {'B', room_forest8}});
        music_resume("mus_forest");
        darken_first_lasers(3);
    });
    room(e, room_forest8, [] {
        set_exits(room_forest8, {{'A', room_forest9}, {'B', room_forest7}, {'C', room_forest8a_shop1}});
        music_start("mus_forest");
    });
    room(e, room_forest8a_shop1, [] {
        set_exits(room_forest8a_shop1, {{'C', room_forest8}});
        music_stop("mus_forest");
        take_killing_route_pages();
    });
    room(e, room_forest9, [] { set_exits(room_forest9, {{'A', room_forest8}, {'B', room_forest10}}); });
    room(e, room_forest10, [] {
        set_exits(room_forest10, {{'A', room_circustent1}, {'B', room_forest9}});
        music_silence("mus_forest");
    });
}

void circus_rooms(rt::Engine& e) {
    room(e, room_circustent1, [] {
        set_exits(room_circustent1, {{'A', room_forest10}, {'B', room_circustent2}});
        music_circus();
    });
    room(e, room_circustent2, [] {
        set_exits(room_circustent2,
                  {{'A', room_forest11}, {'B', room_circustent1}, {'C', room_circustent3}, {'D', room_circusshrine}});
        // room_forest11 may have started this track when the player comes back from there.
        music_stop("mus_forest");
        music_circus();
        swap_sign_on_killing_route(0, "obj_popcpenguin_interaction");
        // The shrine's curtain opens for good once the show is over and the
        // platform game's first win was paid.
        if (global.flag[26] == 2 && global.flag[28] != 0) {
            // The layer's tiles and every obj_plotwall in the room go together, so a wall placed
            // here for another purpose would vanish too.
            rt::engine().tileLayerDelete(999990);
            for (rt::GameObject* o : std::vector(instances_named("obj_plotwall"))) o->destroy();
        }
    });
    room(e, room_circustent3, [] {
        set_exits(room_circustent3, {{'C', room_circustent2}});
        music_circus();
        take_killing_route_pages();
    });
    room(e, room_circusshrine, [] {
        set_exits(room_circusshrine, {{'D', room_circustent2}});
        music_stop("mus_circus");
    });
}

void last_forest_rooms(rt::Engine& e) {
    room(e, room_forest11, [] {
        set_exits(room_forest11, {{'A', room_circustent2}, {'B', room_forest12}});
        music_silence("mus_circus");
        // Until flag 24 is 1 this room does not start the forest music; room_forest12 starts it
        // regardless.
        if (global.flag[24] == 1) music_start("mus_forest");
        rt::GameObject* guide = nth_named("obj_zavovo_6", 0);
        rt::GameObject* thrownOut = nth_named("obj_zavovo_6", 1);
        keep_on_route(guide, Route::Normal);
        if (killing_route()) {
            face_with_dirs(nth_named("obj_ruraze_1", 0), 270);
            face_with_dirs(nth_named("obj_vudude_1", 0), 270);
        }
        take_killing_route_pages();
        // keep_on_route() returns false once it has destroyed the object, so the facing is set
        // only on one that remains.
        if (keep_on_route(thrownOut, Route::Killing)) face_with_dirs(thrownOut, 90);
    });
    room(e, room_forest12, [] {
        set_exits(room_forest12, {{'A', room_forest13}, {'B', room_forest11}});
        music_start("mus_forest");
        music_stop("mus_creepywind");
        music_stop("mus_ambientwater");
        darken_first_lasers(4);
    });
    room(e, room_forest13, [] {
        set_exits(room_forest13, {{'A', room_forest12}, {'B', room_forest15}});
        music_stop("mus_forest");
    });
    room(e, room_forest14, [] {
        // No exit listed in these rooms leads here, and the empty list gives no way on by an exit
        // either: all five point back at this room.
        set_exits(room_forest14, {});
        scr_roomfade(0.07, "in", -1, 0);
        set_sprite_on_all("obj_occupiedboat", killing_route() ? "spr_occupiedboat_geno" : "spr_occupiedboat");
    });
    room(e, room_forest15, [] {
        set_exits(room_forest15, {{'A', room_circusstage}, {'B', room_forest13}, {'C', room_forest15a_shop2}});
        music_start("mus_ambientwater");
    });
    room(e, room_forest15a_shop2, [] {
        set_exits(room_forest15a_shop2, {{'C', room_forest15}});
        music_stop("mus_ambientwater");
        take_killing_route_pages();
    });
    room(e, room_circusstage, [] {
        set_exits(room_circusstage, {{'A', room_forest15}, {'B', room_forestend}});
        // The neighbours leave different tracks running, room_forestend mus_creepywind and
        // room_forest15 mus_ambientwater, so both are stopped.
        music_stop("mus_creepywind");
        music_stop("mus_ambientwater");
        const bool killing = killing_route();
        rt::GameObject* guide = nth_named("obj_puzzlezavovo", 0);
        rt::GameObject* changed = nth_named("obj_puzzlezavovo", 1);  // the guide of the killing route
        if (keep_on_route(guide, Route::Normal)) face_with_dirs(guide, 90);
        // kPlacedFacing still sets `dirs` but leaves the direction from the room file alone; off
        // the killing route this one turns down and the next one up.
        face_with_dirs(nth_named("obj_ruraze_1", 0), killing ? kPlacedFacing : 270);
        face_with_dirs(nth_named("obj_vudude_1", 0), killing ? 180 : 90);
        if (keep_on_route(changed, Route::Killing)) face_with_dirs(changed, 90);
    });
    room(e, room_forestend, [] {
        set_exits(room_forestend, {{'B', room_circusstage}});
        music_play("mus_creepywind");
        // The guide waits unseen, facing down, for the player.
        for (rt::GameObject* o : std::vector(instances_named("obj_zavovo_1"))) {
            // An alpha of 0 only hides the instance; it stays in the room and can be shown later.
            o->image_alpha = 0;
            o->set_direction(270);
        }
    });
}

}  // namespace

// The groups set up different rooms, so their order does not matter; the room definitions must
// exist before any of them runs.
void register_chapter2_rooms(rt::Engine& e) {
    forest_rooms(e);
    circus_rooms(e);
    last_forest_rooms(e);
}

}  // namespace qm
