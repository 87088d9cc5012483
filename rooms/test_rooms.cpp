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
}

}  // namespace qm
