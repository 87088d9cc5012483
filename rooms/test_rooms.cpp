#include "rooms/test_rooms.h"

#include "battle/legacy_controller.h"
#include "core/globals.h"
#include "core/music.h"
#include "core/room_table.h"
#include "rooms/chapter1_rooms.h"
#include "runtime/api.h"
#include "runtime/engine.h"

namespace qm {

namespace {

// A room from its file whose exits all lead back into it.
void add_test_room(rt::Engine& e, int index, const char* name) {
    rt::RoomDef room;
    room.index = index;
    room.name = name;
    room.needsFile = true;
    room.creationCode = [index] { set_exits(index, {}); };
    e.addRoom(std::move(room));
}

// The earlier Fortress Climb's rooms: their exits lead into the forest, and
// the forest's music plays.
void add_prototype_room(rt::Engine& e, int index, const char* name) {
    rt::RoomDef room;
    room.index = index;
    room.name = name;
    room.needsFile = true;
    room.creationCode = [index] {
        set_exits(index, {{'A', room_tundra1}, {'B', room_forest2}});
        music_start("mus_forest");
        music_resume("mus_forest");
    };
    e.addRoom(std::move(room));
}

// Starts the older battle of global.battlename ("Hat" unless it names one);
// the battle comes back into the empty room.
void add_older_battle_room(rt::Engine& e) {
    rt::RoomDef room;
    room.index = room_test_legacybattle;
    room.name = "room_test_legacybattle";
    room.needsFile = true;
    room.creationCode = [] {
        set_exits(room_test_legacybattle, {});
        if (global.nextpos == "Battle" && global.nextroom == room_test_legacybattle) return;
        if (!older_battle_row(global.battlename)) global.battlename = "Hat";
        global.nextroom = room_test_legacybattle;
        rt::room_goto(room_battle);
    };
    e.addRoom(std::move(room));
}

}  // namespace

void register_test_rooms(rt::Engine& e) {
    add_prototype_room(e, room_fortressclimb_test, "room_fortressclimb_test");
    add_prototype_room(e, room_new_fortressclimb, "room_new_fortressclimb");
    add_test_room(e, room_test_shop1, "room_test_shop1");
    add_test_room(e, room_test_legacypause, "room_test_legacypause");
    add_test_room(e, room_test_loadmenu, "room_test_loadmenu");
    add_test_room(e, room_test_newmenuba, "room_test_newmenuba");
    add_test_room(e, room_test_intromenu, "room_test_intromenu");
    add_test_room(e, room_test_introimage, "room_test_introimage");
    add_test_room(e, room_test_dbox, "room_test_dbox");
    add_older_battle_room(e);
}

}  // namespace qm
