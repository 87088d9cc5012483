/*
 * Runs a sliding-tile board and the switch that starts it, two objects that meet in the switch's
 * on field. A Confirm press at the switch sets on through user event 0; while it is 1 the board
 * takes the key presses and the switch moves the view there and darkens the rest. Solving or
 * Cancel clears on, and the switch then brings the view back before the player may move again.
 * global.areapop[2] keeps the solved state: it blocks another start and makes the board call
 * open_puzzle_room on every step.
 */
#include "chapter2/face_puzzle.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "chapter2/puzzle_ghost.h"
#include "core/box_draw.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "core/input_action.h"
#include "core/writer_link.h"
#include "overworld/menu.h"
#include "overworld/player.h"
#include "overworld/sounds.h"
#include "runtime/api.h"

namespace qm {

namespace {

enum Key { kConfirm = 0, kCancel = 1, kMenu = 2, kUp = 3, kDown = 4, kLeft = 5, kRight = 6 };
constexpr double kTile = 20;
constexpr double kPan = 4;
constexpr double kBoardViewX = 10, kBoardViewY = 60;  // the view framing the board
constexpr double kOnTheGround = 900000 - 1;            // in its frame, under whoever walks by
// Worked, in front of the player on the stone, whose head would hide the bottom row.
constexpr double kInFront = -1000;

bool pressed(int k) { return keyboard_multicheck_pressed(k); }

bool face_done() { return global.areapop[2] == 1; }

// Moves `v` toward `aim` by at most `step`; true once there.
bool approach(double& v, double aim, double step) {
    v = v < aim ? std::min(v + step, aim) : std::max(v - step, aim);
    return v == aim;
}

}  // namespace

obj_puzzleswitch* face_switch() { return rt::instance_first<obj_puzzleswitch>(); }

// ---------------------------------------------------------------- obj_thalricface_puzzle

void obj_thalricface_puzzle::onCreate() {
    sprite_index = rt::sprite_find("spr_thalricface");
    image_speed = 0;
    depth = kOnTheGround;
}

// Tile t is home when piece[t] equals t, the gap tile included: kStart fails at t = 2, where it
// holds 8.
bool obj_thalricface_puzzle::solvedLayout() const {
    for (size_t t = 0; t < piece.size(); ++t)
        if (piece[t] != double(t)) return false;
    return true;
}

// Places the tiles only; global.areapop[2] is left to the caller, which must set it for the way to
// open.
void obj_thalricface_puzzle::solve() {
    for (size_t t = 0; t < piece.size(); ++t) piece[t] = double(t);
}

void obj_thalricface_puzzle::onStep() {
    if (face_done()) open_puzzle_room();
    const obj_puzzleswitch* s = face_switch();
    const bool worked = s && s->on == 1;
    depth = worked ? kInFront : kOnTheGround;
    if (worked) work();
}

void obj_thalricface_puzzle::work() {
    obj_puzzleswitch* s = face_switch();
    if (pressed(kConfirm)) {
        moveTile();
        if (solvedLayout() && !face_done()) {
            s->on = 0;
            play_sound("snd_screenshake");
            global.areapop[2] = 1;
        }
    } else if (pressed(kMenu)) {
        play_sound("snd_swing");
        piece = kStart;
    }
    if (pressed(kCancel)) {
        global.move = 1;
        s->on = 0;
    } else {
        global.move = 0;
    }
    moveCursor();
}

// The tile under the cursor into the gap beside it; the row ends link to
// the next row's start.
void obj_thalricface_puzzle::moveTile() {
    play_sound("snd_noise");
    const double gap = piece[kGap];
    // The gap counts as beside when it is one cell back or on, or one row up or down. At the start
    // the gap is in cell 8, so with the cursor on 5 the test 8 == 5 + 3 holds: tile 7 goes from 5
    // to 8 and the gap to 5.
    const bool beside = (gap == cell - 1 && cell > 0) || (gap == cell + 1 && cell < 8) ||
                        (gap == cell - 3 && cell > 2) || (gap == cell + 3 && cell < 6);
    if (!beside) return;
    for (double& p : piece)
        if (p == cell) {
            p = gap;
            break;
        }
    piece[kGap] = cell;
}

void obj_thalricface_puzzle::moveCursor() {
    // The two axes are tested apart, so Up and Left together take the cursor from 4 to 0. Left and
    // Right run on over row ends, from 3 to 2 or 5 to 6, matching the links moveTile allows.
    if (pressed(kUp)) {
        if (cell > 2) cell -= 3;
    } else if (pressed(kDown)) {
        if (cell < 6) cell += 3;
    }
    if (pressed(kLeft)) {
        if (cell > 0) cell -= 1;
    } else if (pressed(kRight)) {
        if (cell < 8) cell += 1;
    }
}

void obj_thalricface_puzzle::onDraw() {
    for (int t = 0; t < 9; ++t) {
        if (t == kGap) continue;
        const int c = int(piece[size_t(t)]);
        // The tile's number picks its part of the picture, its cell the place on the board. At the
        // start tile 3 is cut from column 0, row 1 and drawn in cell 2, at column 2, row 0.
        rt::draw_sprite_part_ext(sprite_index, 0, int(kTile) * (t % 3), int(kTile) * (t / 3), int(kTile), int(kTile),
                                 x + kTile * (c % 3), y + kTile * (c / 3), 1, 1, rt::c_white, 1);
    }
    const obj_puzzleswitch* s = face_switch();
    if (!s || s->on != 1) return;
    const double cx = x + kTile * (int(cell) % 3), cy = y + kTile * (int(cell) / 3);
    rt::draw_set_alpha(0.4);
    rt::draw_rectangle_color(cx, cy, cx + kTile - 1, cy + kTile - 1, rt::c_yellow, false);
    rt::draw_set_alpha(1);
}

// ---------------------------------------------------------------- obj_puzzleswitch

void obj_puzzleswitch::onCreate() {
    sprite_index = rt::sprite_find("spr_puzzleswitch");
    image_speed = 0;
    on = 0;
    finished = 1;
    dark_alpha = 0;
}

void obj_puzzleswitch::onStep() {
    startOnConfirm();
    if (on == 1) panToBoard();
    else if (finished == 0) panBack();
}

// Only the press that starts the board is used up here, so the ghost and
// the signs beside it still hear every other press.
void obj_puzzleswitch::startOnConfirm() {
    if (writer_exists() || rt::instance_exists<obj_CMenu>() || face_done() || on != 0 || !pressed(kConfirm)) return;
    const obj_player* p = rt::instance_first<obj_player>();
    if (!p || p->direction() != 90 || !rt::instances_overlap_at(*this, x, y + 3, *p)) return;
    rt::event_user(*this, 0);
    scr_clearenter();
}

void obj_puzzleswitch::onUserEvent(int n) {
    // finished must be 1, so a press while the view is still returning doesn't start the board
    // again.
    if (n == 0 && finished == 1 && !face_done()) on = 1;
}

namespace {

// Where the view stands when centred on the player, kept inside the room.
std::pair<double, double> player_view() {
    const obj_player* p = rt::instance_first<obj_player>();
    const double px = p ? p->x : 0, py = p ? p->y : 0;
    return {std::clamp(px - 160, 0.0, std::max(0.0, rt::room_width() - rt::view_wview())),
            std::clamp(py - 120, 0.0, std::max(0.0, rt::room_height() - rt::view_hview()))};
}

}  // namespace

void obj_puzzleswitch::panToBoard() {
    double vx = rt::view_xview(), vy = rt::view_yview();
    // Runs on the first step of a pan alone, since it sets finished to 0. The view has to stop
    // following the player, or the two would pull against each other.
    if (finished == 1) {
        finished = 0;
        rt::engine().followInstance(rt::noone);
        std::tie(vx, vy) = player_view();
    }
    approach(vx, kBoardViewX, kPan);
    approach(vy, kBoardViewY, kPan);
    rt::view_set(vx, vy);
}

// Back to the player, each way at most 4 px a frame; the player waits.
void obj_puzzleswitch::panBack() {
    global.move = 0;
    const auto [tx, ty] = player_view();
    double vx = rt::view_xview(), vy = rt::view_yview();
    // Both axes are moved before either is tested; joined in one && expression, the vertical pan
    // would wait for the horizontal one to end.
    const bool xThere = approach(vx, tx, kPan);
    const bool yThere = approach(vy, ty, kPan);
    rt::view_set(vx, vy);
    if (!xThere || !yThere) return;
    finished = 1;
    global.move = 1;
    rt::engine().followInstance(-1);
}

void obj_puzzleswitch::onDrawEnd() {
    // From 0 to 1 takes 14 draws: 13 steps of 0.075 make 0.975 and the last is cut to 1. approach
    // stops exactly on its aim, so fading out reaches 0 and the drawing ends.
    approach(dark_alpha, on == 1 ? 1 : 0, 0.075);
    if (dark_alpha <= 0) return;
    drawDarkness();
    drawControls();
}

// All but the window round the board.
void obj_puzzleswitch::drawDarkness() const {
    rt::draw_set_alpha(dark_alpha * 0.5);
    rt::draw_rectangle_color(0, 0, 340, 149, rt::c_black, false);
    rt::draw_rectangle_color(0, 230, 340, 319, rt::c_black, false);
    rt::draw_rectangle_color(0, 150, 130, 229, rt::c_black, false);
    rt::draw_rectangle_color(210, 150, 340, 229, rt::c_black, false);
    rt::draw_set_alpha(1);
}

void obj_puzzleswitch::drawControls() const {
    rt::draw_set_font(font_named("fnt_maintext"));
    rt::draw_set_halign(rt::HAlign::Center);
    // Slides in with the darkness: at dark_alpha 0.5 the text starts 30 px above the view's top,
    // at 1 it rests 30 px below it.
    const double top = rt::view_yview() + 30 - 120 * (1 - dark_alpha);
    draw_textshad(rt::view_xview() + 160, top,
                  "[ 按 X 返 回 ]#[ 使 用 方 向 键 移 动]#[ 按 Z 切 换 ]#[ 按 C 重 置 ]", rt::c_white);
    rt::draw_set_halign(rt::HAlign::Left);
    rt::draw_set_color(rt::c_white);
}

}  // namespace qm
