// The creation code of the rooms of chapter 1, from room_area1 to
// room_minesend: each room's exits, its music and its state lines. What
// each placed object holds (door letters, sign texts, laser channels, ladder
// ends) is in the room's file in data/rooms/.
#pragma once

#include <functional>
#include <initializer_list>

namespace rt {
class Engine;
}

namespace qm {

// Sets the creation code of every room of chapter 1; the rooms must be registered.
void register_chapter1_rooms(rt::Engine& e);

// Sets the creation code of room `index`, when the room is registered.
void set_room_code(rt::Engine& e, int index, std::function<void()> code);

// Sets global.nextroomA..D and X: every exit to `here`, then the listed ones.
struct Exit {
    char letter;
    int room;
};
void set_exits(int here, std::initializer_list<Exit> exits);

// Sets a placement field on every instance of the type named `type`
// (nothing while no such type is registered).
void set_field_on_all(const char* type, const char* key, const char* value);

}  // namespace qm
