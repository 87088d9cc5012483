// Set-up by route for the rooms' creation code: what the killing route
// (genocide = 1) changes in a room's placed objects. The story objects of
// the forest are named by type; while a type is not in the game yet, the
// lines that name it do nothing.
#pragma once

namespace rt {
class GameObject;
}

namespace qm {

enum class Route { Normal, Killing };

bool killing_route();

// On the killing route every talk object with second pages (msg2) says
// those instead, and a staged one drops its stages.
void take_killing_route_pages();

// On the killing route the `n`th talk object of the room (placement order)
// gives way to an instance of `gag` at its own position.
void swap_sign_on_killing_route(int n, const char* gag);

// The `n`th instance of the type named `type` in placement order; null when
// there is none.
rt::GameObject* nth_named(const char* type, int n);

// Removes `o` unless the game is on `route`; whether it stays. Null stays null.
bool keep_on_route(rt::GameObject* o, Route route);

// A facing character: `dirs` = 1, so that its sprite follows its facing,
// and the facing `direction` (kPlacedFacing keeps the placed one).
constexpr double kPlacedFacing = -1;
void face_with_dirs(rt::GameObject* o, double direction);

// Sets the sprite of every instance of the type named `type`.
void set_sprite_on_all(const char* type, const char* sprite);

}  // namespace qm
