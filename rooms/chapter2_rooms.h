// The creation code of the rooms of chapter 2, from room_tundra1 to
// room_forestend: each room's exits, its music and the lines that set up
// its placed objects by route. On the killing route the signs say their
// second pages (msg2 in the room file), three signs give way to the gags,
// and the story characters turn or leave as the route needs.
#pragma once

namespace rt {
class Engine;
}

namespace qm {

// Sets the creation code of every room of chapter 2; the rooms must be registered.
void register_chapter2_rooms(rt::Engine& e);

}  // namespace qm
