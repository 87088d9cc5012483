// The table of rooms: every room's index and name. Code names rooms by these
// constants (room_goto(room_area1)); saves store the index.
#pragma once

#include <array>

namespace rt {
class Engine;
}

namespace qm {

#define QM_ROOMS(X)                                                                                       \
    X(0, room_start) X(1, room_intro) X(2, room_title) X(3, room_intromenu)                                 \
    X(4, room_area1) X(5, room_area1_2) X(6, room_mines1) X(7, room_mines2) X(8, room_mines3)               \
    X(9, room_mines4) X(10, room_mines5) X(11, room_mines5a) X(12, room_mines5b_shop1) X(13, room_mines6)   \
    X(14, room_mines7) X(15, room_mines8) X(16, room_mines9) X(17, room_mines10) X(18, room_mines11)        \
    X(19, room_mines11a_shop2) X(20, room_mines12) X(21, room_mines13) X(22, room_mines14)                 \
    X(23, room_mines15) X(24, room_mines16) X(25, room_theoffice) X(26, room_minesend)                     \
    X(27, room_tundra1) X(28, room_forest1) X(29, room_forest2) X(30, room_forest3) X(31, room_forest4)     \
    X(32, room_forest5) X(33, room_forest6) X(34, room_forest7) X(35, room_forest8)                        \
    X(36, room_forest8a_shop1) X(37, room_forest9) X(38, room_forest10) X(39, room_circustent1)           \
    X(40, room_circustent2) X(41, room_circustent3) X(42, room_circusshrine) X(43, room_forest11)          \
    X(44, room_forest12) X(45, room_forest13) X(46, room_forest14) X(47, room_forest15)                    \
    X(48, room_forest15a_shop2) X(49, room_circusstage) X(50, room_forestend) X(51, ROOM_WENKHOUSE)       \
    X(52, room_rayshouse) X(53, room_battle) X(54, room_gameover) X(55, room_chaptercredits)                \
    X(56, room_laptop_bad) X(57, room_fortressclimb_title) X(58, room_fortressclimb)                       \
    X(59, room_fortressclimb_test) X(60, room_new_fortressclimb)

#define QM_ROOM_CONSTANT(index, name) constexpr int name = index;
QM_ROOMS(QM_ROOM_CONSTANT)
#undef QM_ROOM_CONSTANT

// The rooms of the table that have no file in data/rooms/ yet (none now).
// Every other room must have one, or the game does not start; a room added
// to the table before its file is listed here until the file is written.
constexpr std::array<int, 0> kRoomsWithoutFile{};

// Adds every room of the table to the engine as an empty room with its name;
// the room files of data/rooms/ and the rooms' creation code fill them later.
void register_rooms(rt::Engine& e);

}  // namespace qm
