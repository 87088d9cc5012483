// The player's part in room travel: touching a door, the room end that
// remembers the facing, and the room start that places the arriving player.
#include <iostream>

#include "core/globals.h"
#include "overworld/darkness.h"
#include "overworld/player.h"
#include "overworld/travel.h"
#include "runtime/api.h"
#include "shell/fades.h"

namespace qm {

std::span<const rt::TypeInfo* const> obj_player::collisionTypes() const {
    static const rt::TypeInfo* const types[] = {&obj_door::staticType()};
    return types;
}

// A door acts whether or not the player is free; the fade-out it starts
// keeps a second door from acting.
void obj_player::onCollision(rt::GameObject& other) {
    if (auto* door = dynamic_cast<obj_door*>(&other)) take_exit(door->index, door->fademusic, door->mfadeout, door->mfadein);
}

void obj_player::onRoomEnd() {
    global.dirnext = direction();
    global.prevroom = rt::room();
    global.prevmusic = -1;
}

void obj_player::onRoomStart() {
    if (global.blind != 0 && !rt::instance_exists<obj_blindness>()) rt::instance_create<obj_blindness>(0, 0);
    scr_roomfade(0.1, "in", -1, 0);
    set_direction(global.dirnext);
    const std::string& pos = global.nextpos;
    if (pos == "Battle") {
        x = global.battlex;
        y = global.battley;
    } else if (pos != "Null") {
        if (rt::GameObject* m = find_marker(pos)) {
            x = m->x;
            y = m->y;
        } else {
            // Stay where the room placed the player; a room file that lacks the
            // marker of one of its entrances is a layout fault worth a line.
            std::cerr << "quillmoor: " << rt::room_name() << " has no obj_marker" << pos
                      << "; the player stays where it was placed\n";
            rt::engine().trace.emit("missing_marker", {{"room", rt::room_name()}, {"letter", pos}});
        }
    }
    freeX_ = x;
    freeY_ = y;
    hasFree_ = !wallAt(0, 0);
}

}  // namespace qm
