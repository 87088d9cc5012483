#include "rooms/other_rooms.h"

#include "core/room_table.h"
#include "rooms/chapter1_rooms.h"

namespace qm {

void register_other_rooms(rt::Engine& e) {
    // The laptop battle's bad end: only the way back to the mines' hall.
    set_room_code(e, room_laptop_bad, [] { set_exits(room_laptop_bad, {{'A', room_area1_2}}); });
}

}  // namespace qm
