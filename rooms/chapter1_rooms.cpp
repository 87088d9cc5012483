/*
 * Gives the rooms of the first chapter their creation code: one lambda per room, stored in the
 * room's definition in the engine. Registration only stores the lambdas; exits, music and objects
 * are touched when the creation code runs. Each lambda resets and sets the exits first, then
 * brings the music to what the room needs, and some change placed objects to match story flags.
 * The helpers for creation code, exits and placement fields also serve the other room files.
 */
#include "rooms/chapter1_rooms.h"

#include <functional>
#include <initializer_list>
#include <vector>

#include "core/globals.h"
#include "core/room_table.h"
#include "dialogue/links.h"
#include "overworld/solids.h"
#include "overworld/talk.h"
#include "core/music.h"
#include "runtime/api.h"
#include "shell/fades.h"

namespace qm {

namespace {

// The deep mines fade in slower without a player; with one, its room start
// sets the usual 0.1.
void slowFadeIn() { scr_roomfade(0.07, "in", -1, 0); }

// Loops over a copy of the list, so the loop holds even if destroy() takes the object out of the
// engine's own list.
void removeAll(const char* type) {
    for (rt::GameObject* o : std::vector(instances_named(type))) o->destroy();
}

void room(rt::Engine& e, int index, std::function<void()> code) { set_room_code(e, index, std::move(code)); }

}  // namespace

// An index without a definition is skipped with no error, so the rooms must be registered first; a
// second call for the same room replaces the earlier code.
void set_room_code(rt::Engine& e, int index, std::function<void()> code) {
    if (rt::RoomDef* def = e.roomDef(index)) def->creationCode = std::move(code);
}

// All five exits are reset first, so none of the previous room's targets survives. For
// room_mines5a only C is listed: C becomes room_mines5, while A, B, D and X lead back to
// room_mines5a. If a letter is listed twice, the last one wins.
void set_exits(int here, std::initializer_list<Exit> exits) {
    global.nextroomA = global.nextroomB = global.nextroomC = global.nextroomD = global.nextroomX = here;
    for (const Exit& x : exits) {
        switch (x.letter) {
            case 'A': global.nextroomA = x.room; break;
            case 'B': global.nextroomB = x.room; break;
            case 'C': global.nextroomC = x.room; break;
            case 'D': global.nextroomD = x.room; break;
            // X has no case here, so an 'X' in the list is ignored and nextroomX stays at `here`.
            default: break;
        }
    }
}

void set_field_on_all(const char* type, const char* key, const char* value) {
    for (rt::GameObject* o : std::vector(instances_named(type))) o->setField(key, value);
}

// Linked rooms use the same letter on both sides: room_mines1 reaches room_mines2 by A, and A
// there leads back. Keep the two in step when changing an exit. The way from room_mines16 to
// room_theoffice has no such return.
void register_chapter1_rooms(rt::Engine& e) {
    room(e, room_area1, [] { set_exits(room_area1, {{'A', room_area1_2}}); });
    room(e, room_area1_2, [] {
        set_exits(room_area1_2, {{'A', room_area1}, {'B', room_mines1}});
        music_pause_if_playing("mus_oldmines");
    });
    room(e, room_mines1, [] {
        set_exits(room_mines1, {{'A', room_mines2}, {'B', room_area1_2}});
        music_start("mus_oldmines");
    });
    room(e, room_mines2, [] {
        set_exits(room_mines2, {{'A', room_mines1}, {'B', room_mines3}});
        music_resume("mus_oldmines");
    });
    room(e, room_mines3, [] {
        set_exits(room_mines3, {{'A', room_mines4}, {'B', room_mines2}});
        music_resume("mus_oldmines");
    });
    room(e, room_mines4, [] {
        set_exits(room_mines4, {{'A', room_mines3}, {'B', room_mines5}});
        music_start("mus_oldmines");
        global.flag[4] = 2;  // the puzzle of room_mines3 is done with for good
    });
    room(e, room_mines5, [] {
        set_exits(room_mines5, {{'A', room_mines6}, {'B', room_mines4}, {'C', room_mines5a}, {'D', room_mines5b_shop1}});
        // room_mines6 starts this track, so it has to end on the way back.
        music_stop("mus_creepywind");
        music_start("mus_oldmines");
    });
    room(e, room_mines5a, [] {
        set_exits(room_mines5a, {{'C', room_mines5}});
        music_resume("mus_oldmines");
        set_field_on_all("obj_lasers", "index", "2");
    });
    room(e, room_mines5b_shop1, [] {
        set_exits(room_mines5b_shop1, {{'D', room_mines5}});
        music_stop("mus_oldmines");
    });
    room(e, room_mines6, [] {
        set_exits(room_mines6, {{'A', room_mines5}, {'B', room_mines7}});
        music_stop("mus_oldmines");
        music_start("mus_creepywind");
    });
    room(e, room_mines7, [] {
        set_exits(room_mines7, {{'B', room_mines6}, {'C', room_mines15}});
        music_stop("mus_oldmines");
        music_stop("mus_deeper");
        music_start("mus_creepywind");
        // After the ride: no invitation, and the tunnel behind the cart is open.
        if (global.flag[7] != 0) {
            // Every instance of the type goes, so another object of this type placed in the room
            // would go too.
            removeAll("obj_interactregular");
            removeAll("obj_plotwall");
        }
    });
    room(e, room_mines8, [] {
        // An empty list leaves all five exits pointing at this room itself.
        set_exits(room_mines8, {});
        slowFadeIn();
    });
    room(e, room_mines9, [] {
        set_exits(room_mines9, {{'A', room_mines10}});
        slowFadeIn();
        music_start("mus_deeper");
    });
    room(e, room_mines10, [] {
        set_exits(room_mines10, {{'A', room_mines9}, {'B', room_mines11}});
        slowFadeIn();
        music_resume("mus_deeper");
    });
    room(e, room_mines11, [] {
        set_exits(room_mines11, {{'A', room_mines12}, {'B', room_mines10}, {'C', room_mines11a_shop2}});
        slowFadeIn();
        music_start("mus_deeper");
    });
    room(e, room_mines11a_shop2, [] {
        set_exits(room_mines11a_shop2, {{'C', room_mines11}});
        music_stop("mus_deeper");
        // The dog starts at its last stage once its hidden coin was found.
        for (rt::GameObject* o : instances_named("obj_interactregular"))
            if (auto* dog = dynamic_cast<obj_interactregular*>(o); dog && dog->acted == 1)
                dog->act = 5 * global.areapop[5];
    });
    room(e, room_mines12, [] {
        set_exits(room_mines12, {{'A', room_mines11}, {'B', room_mines13}});
        slowFadeIn();
        music_resume("mus_deeper");
        set_field_on_all("obj_lasers", "on", "1");
    });
    room(e, room_mines13, [] {
        set_exits(room_mines13, {{'A', room_mines14}, {'B', room_mines12}});
        slowFadeIn();
        music_start("mus_deeper");
    });
    room(e, room_mines14, [] {
        set_exits(room_mines14, {{'A', room_mines13}, {'B', room_mines15}});
        slowFadeIn();
        // On the way back from room_mines15 mus_deeper has been stopped, so it is played anew.
        // From room_mines13, which starts it, only the resume below matters.
        if (music_playing("mus_oldmines")) {
            music_stop("mus_oldmines");
            music_play("mus_deeper");
        }
        music_resume("mus_deeper");
    });
    room(e, room_mines15, [] {
        set_exits(room_mines15, {{'A', room_mines16}, {'B', room_mines14}, {'C', room_mines7}});
        music_start("mus_oldmines");
        if (music_playing("mus_deeper")) music_stop("mus_deeper");
        // room_mines7 starts this track and leads here by C.
        music_stop("mus_creepywind");
    });
    room(e, room_mines16, [] {
        set_exits(room_mines16, {{'A', room_mines15}, {'B', room_theoffice}});
        music_stop("mus_oldmines");
    });
    room(e, room_theoffice, [] { set_exits(room_theoffice, {}); });
    room(e, room_minesend, [] { set_exits(room_minesend, {}); });
}

}  // namespace qm
