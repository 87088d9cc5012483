/*
 * Expands the QM_ROOMS table into one engine room per entry, marking those that must have a file.
 */
#include "core/room_table.h"

#include <algorithm>
#include <iterator>

#include "runtime/engine.h"

namespace qm {

void register_rooms(rt::Engine& e) {
    auto add = [&e](int index, const char* name) {
        rt::RoomDef def;
        def.index = index;
        def.name = name;
        def.needsFile = std::find(std::begin(kRoomsWithoutFile), std::end(kRoomsWithoutFile), index) ==
                        std::end(kRoomsWithoutFile);
        e.addRoom(std::move(def));
    };
// #name makes text of the identifier: X(4, room_area1) becomes add(4, "room_area1"), so constant
// and room name stay equal.
#define QM_ADD_ROOM(index, name) add(index, #name);
    QM_ROOMS(QM_ADD_ROOM)
#undef QM_ADD_ROOM
}

}  // namespace qm
