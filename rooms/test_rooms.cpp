#include "rooms/test_rooms.h"

#include "rooms/chapter1_rooms.h"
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

}  // namespace

void register_test_rooms(rt::Engine& e) {
    add_test_room(e, room_test_shop1, "room_test_shop1");
    add_test_room(e, room_test_legacypause, "room_test_legacypause");
    add_test_room(e, room_test_loadmenu, "room_test_loadmenu");
    add_test_room(e, room_test_newmenuba, "room_test_newmenuba");
}

}  // namespace qm
