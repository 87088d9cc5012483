// What the older pause menu's pages share: keys, the page cursor and its
// moves, and drawing relative to the view.
#pragma once

#include <string>

#include "core/globals.h"
#include "overworld/sounds.h"
#include "runtime/api.h"
#include "runtime/input.h"

namespace qm::legacy_pause {

constexpr int kConfirm = 0, kCancel = 1, kMenu = 2, kLeft = 5, kRight = 6;
constexpr double kClosed = -1, kWaiting = 9;
constexpr double kLineRoom = 258 - 108 - 5;

double& cursor();  // the cursor of the open page
void close_menu();
void open_page(double page);
void heart(double x, double y);
void text(double x, double y, const std::string& s, double room = kLineRoom);

// Up and Down by the arrow keys alone, onto rows that `filled` accepts.
template <class Filled>
void move_cursor(int rows, Filled filled, bool squeak) {
    double& c = cursor();
    int to = int(c);
    if (rt::keyboard_check_pressed(rt::vk::up)) {
        for (int r = to - 1; r >= 0; --r)
            if (filled(r)) { to = r; break; }
    } else if (rt::keyboard_check_pressed(rt::vk::down)) {
        for (int r = to + 1; r < rows; ++r)
            if (filled(r)) { to = r; break; }
    }
    if (to == int(c)) return;
    c = to;
    if (squeak) play_sound("snd_squeak");
}

}  // namespace qm::legacy_pause
