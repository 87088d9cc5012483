// Rooms that only tests enter: they hold objects that no room of the game
// places. They take the indices after the game's rooms.
#pragma once

namespace rt {
class Engine;
}

namespace qm {

// The shop screen, with the shopkeeper and its menu (one view in size).
constexpr int room_test_shop1 = 61;
// The older pause menu, opened on its box page by its opener.
constexpr int room_test_legacypause = 62;
// The older front end: the old save's load screen, the silent file menu.
constexpr int room_test_loadmenu = 63;
constexpr int room_test_newmenuba = 64;
// The older front-end screen with the old save's summary or the instructions.
constexpr int room_test_intromenu = 65;
// The older intro with its captions and pictures.
constexpr int room_test_introimage = 66;
// The way into the older controller's battles: "Hat" unless another older
// key is set.
constexpr int room_test_legacybattle = 67;
// The box-drawing tool, following the mouse.
constexpr int room_test_dbox = 68;

void register_test_rooms(rt::Engine& e);

}  // namespace qm
