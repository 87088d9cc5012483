/*
 * Drives the game's per-frame housekeeping from one object that outlives room changes. Game start
 * resets the globals and the play time and moves on to the next room; after that the begin step
 * runs a fixed list of checks whose order matters, since later ones read what earlier ones set.
 * The checks share state through the globals, above all the area, the room speed and the
 * killing-route flag. The quitting notice has no timer of its own: it reads the clock's quit
 * counter and removes itself once that returns to zero.
 */
#include "shell/obj_time.h"

#include <string>

#include "core/globals.h"
#include "core/room_table.h"
#include "runtime/api.h"
#include "shell/gamestart.h"
#include "shell/mobilecontrols.h"
#include "shell/player_sprites.h"
#include "shell/stats.h"

namespace qm {

using namespace rt;

namespace {

constexpr int kQuitFrames = 20;  // Escape held longer than this ends the program
constexpr const char* kCaption[2] = {"Quillmoor Green: Chapter 1/ Quillmoor 仁慈之绿:第一章",
                                     "Quillmoor Green: Chapter 2/ Quillmoor 仁慈之绿:第二章"};

// A shop room's name ends in "shop" and one more character.
bool isShopRoom(const std::string& name) {
    // The last character is cut off before the test, so "shop1" passes, while "shop" alone is too
    // short.
    return name.size() >= 5 && std::string_view(name).substr(0, name.size() - 1).ends_with("shop");
}

// A room outside both ranges leaves the area as it was, so the chapter carries over from the last
// room that had one.
void setChapter() {
    const int r = room();
    if (r >= room_tundra1 && r <= room_circusstage)
        global.area = 1;
    else if (r >= room_area1 && r <= room_minesend)
        global.area = 0;
}

void setCaption() {
    // The caption is compared first, so the window is touched only when the text really changes,
    // not on each frame.
    const std::string& want = kCaption[global.area == 1 ? 1 : 0];
    if (window_get_caption() != want) window_set_caption(want);
}

// The killing route is tested first and so wins over the dark mines: its sprites are used in those
// two rooms as well.
void choosePlayerSprites() {
    if (global.genocide != 0)
        set_player_sprites(PlayerSpriteSet::KillingRoute);
    else if (room() == room_mines9 || room() == room_mines10)
        set_player_sprites(PlayerSpriteSet::DarkMines);
    else
        set_player_sprites(PlayerSpriteSet::Normal);
}

// The game starts again as start-up starts it, without entering the
// start-up room, which would make a second clock.
void restartGame() {
    SCR_GAMESTART();
    if (obj_time* clock = instance_first<obj_time>()) clock->time_frames = clock->time_seconds = clock->time_minutes = 0;
    global.loaded = 0;
    room_goto(room_intro);
}

}  // namespace

void obj_time::onCreate() {
    // Room 0 entered again (a battle without a key returns to global.nextroom,
    // 0 at start-up) places its clock once more: the running one stays alone,
    // with its one set of touch controls.
    for (obj_time* other : engine().all<obj_time>())
        if (other != this && !other->destroyed()) {
            // Leaves before the setup below, so the extra clock creates no second set of touch
            // controls and does not resize the window.
            destroy();
            return;
        }
    persistent = true;
    quit = 0;
    noshop = 0;
    instance_create<obj_mobilecontrols>(0, 0);
    window_set_size(640, 480);
}

void obj_time::onGameStart() {
    SCR_GAMESTART();
    time_frames = time_seconds = time_minutes = 0;
    global.loaded = 0;
    room_goto_next();
}

// The play time is counted before the room speed is set, so it uses the rate the last frame ran
// at. The debug keys come after it, so a speed they change takes hold on the next frame. The
// chapter is set before the caption, which reads it.
void obj_time::onBeginStep() {
    countPlayTime();
    watchQuitKey();
    scr_levelup();
    set_room_speed(global.roomspeed);
    scr_debug();
    setChapter();
    shopMusic();
    setCaption();
    choosePlayerSprites();
}

void obj_time::countPlayTime() {
    time_frames += 1;
    if (time_frames >= room_speed()) {
        time_seconds += 1;
        // Subtracting the speed rather than zeroing keeps the remainder if the room speed drops:
        // 59 frames counted at 60 become 60, and at a speed of 30 that leaves 30 for the next
        // frame. Seconds are checked afterwards, so a 60th second turns into a minute in the same
        // frame.
        time_frames -= room_speed();
    }
    if (time_seconds >= 60) {
        time_minutes += 1;
        time_seconds -= 60;
    }
}

void obj_time::watchQuitKey() {
    if (!keyboard_check(vk::escape)) {
        quit = 0;
        return;
    }
    quit += 1;
    if (!instance_exists<obj_quittingmessage>()) instance_create<obj_quittingmessage>(0, 0);
    // The count must exceed the limit, so the program ends on the 21st frame in a row; letting go
    // earlier starts again from zero.
    if (quit > kQuitFrames) game_end();
}

// Leaving a shop takes two stages: the first frame outside starts a half-second fade and sets
// noshop, and later frames wait for the gain to reach zero before stopping the sound. Stopping at
// once would cut the fade off.
void obj_time::shopMusic() {
    const int shop = sound_find("mus_shop");
    if (isShopRoom(room_name())) {
        if (!audio_is_playing(shop)) {
            audio_sound_gain(shop, 1, 500);
            audio_play_sound(shop, 10, true);
        } else if (audio_sound_get_gain(shop) == 0 && noshop == 1) {
            // Back in a shop after the fade reached zero but before the sound was stopped: it is
            // still playing, so it is faded up instead of started again.
            audio_sound_gain(shop, 1, 500);
        }
        noshop = 0;
    } else if (noshop == 0) {
        audio_sound_gain(shop, 0, 500);
        noshop = 1;
    } else if (audio_is_playing(shop) && audio_sound_get_gain(shop) <= 0) {
        audio_stop_sound(shop);
    }
}

void obj_time::onKeyPress(int key) {
    if (key == vk::f4) window_set_fullscreen(!window_get_fullscreen());
}

void obj_quittingmessage::onCreate() {
    sprite_index = sprite_find("spr_quittingmessage");
    image_speed = 0.1;
    image_alpha = 0;
    depth = -2000000;
}

void obj_quittingmessage::onDraw() {
    obj_time* clock = instance_first<obj_time>();
    // With no clock, or with Escape released, the notice goes away; a later press makes a new one
    // that fades in from zero.
    if (!clock || clock->quit <= 0) {
        destroy();
        return;
    }
    draw_sprite_ext(sprite_index, image_index, view_xview(), view_yview(), 1, 1, 0, c_white, image_alpha);
    if (image_alpha < 0.9) image_alpha += 0.1;
}

void scr_debug() {
    if (global.debug != 1) return;
    if (keyboard_check_pressed(vk::insert)) {
        global.xp = 99999;
    } else if (keyboard_check_pressed(vk::home)) {
        global.gold += 100;
    } else if (keyboard_check_pressed(vk::del)) {
        // The walking speed changes with the frame rate: 2 a frame at 60, 3 a frame at 30.
        const bool fast = global.roomspeed == 30;
        global.roomspeed = fast ? 60 : 30;
        global.sp = fast ? 2 : 3;
    } else if (keyboard_check_pressed(vk::pageup)) {
        global.nextpos = "Null";
        room_goto_next();
    } else if (keyboard_check_pressed(vk::pagedown)) {
        global.nextpos = "Null";
        // Keeps the step back from reaching room_start, where the start-up room would place a
        // clock again.
        if (room() - 1 > room_start) room_goto_previous();
    } else if (keyboard_check_pressed('G')) {
        global.genocide = global.genocide == 0 ? 1 : 0;
    } else if (keyboard_check_pressed('R')) {
        restartGame();
    }
}

}  // namespace qm
