#include "core/room_table.h"

#include "runtime/engine.h"

namespace qm {

void register_rooms(rt::Engine& e) {
    auto add = [&e](int index, const char* name) {
        rt::RoomDef def;
        def.index = index;
        def.name = name;
        e.addRoom(std::move(def));
    };
#define QM_ADD_ROOM(index, name) add(index, #name);
    QM_ROOMS(QM_ADD_ROOM)
#undef QM_ADD_ROOM
}

}  // namespace qm
