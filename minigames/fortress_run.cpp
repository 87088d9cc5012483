/*
 * Drives one run of the climb: the controller obj_perm owns game_speed, the pause switch that
 * other objects read through fc_running and fc_game_speed. Each step it eases the view, handles
 * the pause or win panel, then counts the frame. A touch on obj_win_flag sets won on the
 * controller, which stops the clock and rules out pausing; 30 frames later the flag's alarm sets
 * show_won and the panel opens. Both panels exit through leave(), which stops the music and fades
 * to the title room.
 */
#include "minigames/fortress_run.h"

#include <algorithm>
#include <cmath>

#include "core/box_draw.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "core/input_action.h"
#include "core/music.h"
#include "core/room_table.h"
#include "minigames/soul.h"
#include "runtime/api.h"
#include "shell/fades.h"

namespace qm {

namespace {

constexpr rt::Color kGrey = 8421504, kLightYellow = 8454143;
constexpr int kConfirm = 0, kCancel = 1, kLeft = 5, kRight = 6;

void theme_gain(double gain) {
    int s = rt::sound_find("mus_theme");
    if (s >= 0) rt::audio_sound_gain(s, gain, 500);
}

// The gain goes back to 1 after the stop, because a run left from the pause panel had turned it
// down to 0.2.
void stop_theme() {
    music_stop("mus_theme");
    theme_gain(1);
}

}  // namespace

bool fc_running() { return fc_game_speed() == 1; }

double fc_game_speed() {
    auto* perm = rt::instance_first<obj_perm>();
    return perm ? perm->game_speed : 1;
}

// ---------------------------------------------------------------- the run controller

void obj_perm::onCreate() { depth = -1000; }

void obj_perm::fields(rt::Fields& f) {
    f("won", won)("timer", timer)("heightscore", heightscore)("fnt", fnt)("game_speed", game_speed)("show_won", show_won)(
        "selected", selected);
}

// Gives the share of the view's travel already climbed, out of 1000. With a room 1240 high and a
// view of 240, a top of 250 gives 750. A room no taller than the view scores 1000, which also
// avoids a division by zero.
double obj_perm::scoreAt(double viewTop) {
    double range = rt::room_height() - rt::view_hview();
    if (range <= 0) return 1000;
    double v = std::clamp(viewTop, 0.0, range);
    return std::round(1000 * (1 - v / range));
}

// Takes 30 frames as a second and scales the left-over frames by 99, so they reach 96 at most and
// fit two digits: 3730 frames are 124 s and 10 frames, shown as 00:02:04.33. Hours wrap at 24.
std::string obj_perm::timerText(double frames) {
    long t = long(frames);
    long s = t / 30, m = s / 60;
    auto two = [](long v) { return scr_addzero(std::to_string(v)); };
    long ff = std::lround(double(t % 30) / 30 * 99);
    std::string out = "Timer:#";
    out += two((m / 60) % 24) + ":" + two(m % 60) + ":" + two(s % 60) + "." + two(ff);
    return out;
}

// The else-if keeps the press that opens the pause from closing it in the same step; the clock
// comes last, so that frame is not counted.
void obj_perm::onStep() {
    followSoul();
    if (!rt::instance_exists<obj_fadeout>()) {
        if (game_speed == 0) pausePanel();
        // Once the flag is touched the run is over: no pause any more.
        else if (show_won == 0 && won == 0 && keyboard_multicheck_pressed(kCancel)) {
            theme_gain(0.2);
            game_speed = 0;
            scr_clearshifts();
        }
    }
    if (!rt::instance_exists<obj_fadeout>() && show_won == 1) winPanel();
    if (game_speed == 1 && won == 0) timer += 1;
}

// The view eases towards the soul; the score keeps the best height seen.
void obj_perm::followSoul() {
    auto* soul = rt::instance_first<obj_soul_player>();
    if (!soul) return;
    double h = rt::view_hview(), half = h / 2;
    // Clamping keeps the target view inside a room at least as tall as the view. The top then
    // covers a fifth of the gap each frame: from 700 towards 760 it goes to 712.
    double target = std::clamp(soul->y, half, rt::room_height() - half) - half;
    double top = rt::view_yview() + (target - rt::view_yview()) / 5;
    rt::view_set(rt::view_xview(), top);
    heightscore = std::max(heightscore, scoreAt(top));
}

// Entry 0 exits and 1 resumes. Exiting leaves game_speed at 0, so the climb stays frozen during
// the fade.
void obj_perm::pausePanel() {
    if (keyboard_multicheck_pressed(kLeft)) selected = 0;
    if (keyboard_multicheck_pressed(kRight)) selected = 1;
    if (keyboard_multicheck_pressed(kConfirm)) {
        if (selected == 0) {
            leave();
        } else {
            theme_gain(1);
            selected = 0;
            game_speed = 1;
        }
        scr_clearenter();
    } else if (keyboard_multicheck_pressed(kCancel)) {
        theme_gain(1);
        selected = 0;
        game_speed = 1;
        scr_clearshifts();
    }
}

// Closing the first win panel of the game pays 25 G.
void obj_perm::winPanel() {
    if (!keyboard_multicheck_pressed(kCancel)) return;
    if (global.flag[28] == 0) {
        global.flag[28] = 1;
        global.gold += 25;
    }
    leave();
    scr_clearshifts();
}

void obj_perm::leave() {
    stop_theme();
    scr_roomfade(0.05, "out", room_fortressclimb_title);
}

// flag[28] is 0 while unpaid, 1 when just paid, 2 when paid before. The step to 2 waits for the
// room's end, since onDraw shows the prize line until then and the panel is still drawn during the
// fade.
void obj_perm::onRoomEnd() {
    if (global.flag[28] == 1) global.flag[28] = 2;
}

void obj_perm::onDraw() {
    double vx = rt::view_xview(), vy = rt::view_yview();
    int box = rt::sprite_find("spr_fc_menubox");
    draw_menudbox(box, 2, vx + 4, vy + 4, vx + 88, vy + 46);
    if (show_won == 0 && game_speed == 0) {
        draw_menudbox(box, 2, vx + 100, vy + 80, vx + 220, vy + 160);
        rt::draw_set_font(font_named("fnt_curs"));
        rt::draw_set_halign(rt::HAlign::Center);
        rt::draw_set_color(rt::c_white);
        rt::draw_text_transformed(vx + 160, vy + 100, "Exit to Menu?", 0.5, 0.5, 0);
        color_selected(selected, 0, rt::c_white, kGrey);
        rt::draw_text_transformed(vx + 130, vy + 130, "是 ", 0.5, 0.5, 0);
        color_selected(selected, 1, rt::c_white, kGrey);
        rt::draw_text_transformed(vx + 190, vy + 130, "否 ", 0.5, 0.5, 0);
        rt::draw_set_halign(rt::HAlign::Left);
    } else if (show_won == 1) {
        draw_menudbox(box, 2, vx + 100, vy + 80, vx + 220, vy + 160);
        rt::draw_set_font(font_named("fnt_curs"));
        rt::draw_set_halign(rt::HAlign::Center);
        rt::draw_set_color(rt::c_white);
        const char* said = global.flag[28] != 2 ? "你 赢 了 !#你 获 得 了 25 GOLD!" : "你 赢 了 !";
        rt::draw_text_transformed(vx + 160, vy + 90, said, 0.5, 0.5, 0);
        rt::draw_text_transformed(vx + 160, vy + 130, "[按 X 以 返 回 菜 单]", 0.5, 0.5, 0);
        rt::draw_set_halign(rt::HAlign::Left);
    }
}

void obj_perm::onDrawGui() {
    rt::draw_set_font(int(fnt));
    rt::draw_set_halign(rt::HAlign::Left);
    rt::draw_set_valign(rt::VAlign::Top);
    rt::draw_set_color(won == 1 ? kLightYellow : rt::c_white);
    std::string score = "Score: ";
    score += std::to_string(long(heightscore));
    score += ".";
    rt::draw_text(16, 16, score);
    rt::draw_text(16, 40, timerText(timer));
}

// ---------------------------------------------------------------- the flag

void obj_win_flag::onCreate() {
    sprite_index = rt::sprite_find("spr_fc_flag");
    image_speed = 0.1;
    depth = 0;
}

std::span<const rt::TypeInfo* const> obj_win_flag::collisionTypes() const {
    static const rt::TypeInfo* const types[] = {&obj_soul_player::staticType()};
    return types;
}

// The soul can overlap the flag for many frames; won lets one touch through, or the alarm would be
// set back to 30 each time.
void obj_win_flag::onCollision(rt::GameObject&) {
    if (won == 1) return;
    won = 1;
    if (auto* perm = rt::instance_first<obj_perm>()) perm->won = 1;
    rt::audio_play_sound(rt::sound_find("snd_screenshake"), 50, false);
    music_stop("mus_theme");
    alarm[0] = 30;
}

void obj_win_flag::onAlarm(int n) {
    if (n != 0) return;
    rt::audio_play_sound(rt::sound_find("snd_fortresswon"), 50, false);
    if (auto* perm = rt::instance_first<obj_perm>()) perm->show_won = 1;
}

}  // namespace qm
