#include "rooms/test_rooms.h"

#include "rooms/chapter1_rooms.h"
#include "runtime/engine.h"

namespace qm {

void register_test_rooms(rt::Engine& e) {
    rt::RoomDef shop;
    shop.index = room_test_shop1;
    shop.name = "room_test_shop1";
    shop.needsFile = true;
    shop.creationCode = [] { set_exits(room_test_shop1, {}); };
    e.addRoom(std::move(shop));

    rt::RoomDef pause;
    pause.index = room_test_legacypause;
    pause.name = "room_test_legacypause";
    pause.needsFile = true;
    pause.creationCode = [] { set_exits(room_test_legacypause, {}); };
    e.addRoom(std::move(pause));
}

}  // namespace qm
