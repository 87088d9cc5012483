/*
 * Attaches the creation code of both chapters and the remaining rooms, and adds the test rooms.
 */
#include "rooms/overworld_rooms.h"

#include "rooms/chapter1_rooms.h"
#include "rooms/chapter2_rooms.h"
#include "rooms/other_rooms.h"
#include "rooms/test_rooms.h"

namespace qm {

void register_overworld_rooms(rt::Engine& e) {
    register_chapter1_rooms(e);
    register_chapter2_rooms(e);
    register_other_rooms(e);
    register_test_rooms(e);
}

}  // namespace qm
