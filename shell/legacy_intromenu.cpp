/*
 * Runs the older start screen from its draw event, which both paints the page and reads the keys.
 * If the old summary file exists, the page offers to continue or reset; otherwise it lists the
 * keys, and Confirm starts a new game. The naming field works as the state: Confirm counts in
 * state 3, and newGame() or carryOn() moves on from there. A new game then waits for the alarm,
 * which changes the room.
 */
#include "shell/legacy_intromenu.h"

#include "core/globals.h"
#include "core/helpers.h"
#include "core/input_action.h"
#include "core/room_table.h"
#include "runtime/api.h"
#include "runtime/engine.h"
#include "shell/faders.h"
#include "shell/legacy_helpers.h"
#include "shell/legacy_oldsave.h"
#include "shell/saves.h"
#include "shell/slot_summary.h"

namespace qm {

using namespace rt;

namespace {

constexpr Color kGrey = make_color_rgb(128, 128, 128);
constexpr int kNewGameWait = 180;
const char* const kInstructions[] = {" --- Instruction --",  "[Z] - Confirm",     "[X] - Cancel",
                                     "[C] - Menu (In-game)", "[F4] - Fullscreen", "[Hold ESC] - Quit",
                                     "When HP=0, you lose."};

// What the two forms of the screen draw differently.
struct ScreenForm {
    const char* reset;
    bool shakes;  // the instructions tremble while the new game waits
};
constexpr ScreenForm kNamingScreen{"Reset", false}, kFirstMenu{"重新开始", true};

void summaryPage(obj_intromenu& m, const ScreenForm& form) {
    draw_set_color(c_white);
    draw_text(70, 60, m.name);
    draw_text(150, 60, "LV " + m.love);
    draw_text(210, 60, m.minutes + ":" + scr_addzero(m.seconds));
    // The room is read again as a number, and -1 marks a missing one; the text read at creation is
    // then shown instead.
    const double room = old_save_real("Room", -1);
    draw_text(70, 80, room < 0 ? m.room : scr_roomname(room));
    draw_set_color(m.choice == 0 ? c_yellow : c_white);
    draw_text(85, 110, "继续");
    draw_set_color(m.choice == 1 ? c_yellow : c_white);
    draw_text(175, 110, form.reset);
    // The keys are read after drawing, so the highlight follows on the next draw.
    if (keyboard_check_pressed(vk::left)) m.choice = 0;
    if (keyboard_check_pressed(vk::right)) m.choice = 1;
}

void instructionsPage(const obj_intromenu& m, const ScreenForm& form) {
    draw_set_color(kGrey);
    const bool shake = form.shakes && m.naming == 4;
    for (int i = 0; i < 7; ++i) {
        // Each line draws its own offsets on each frame, so the lines tremble independently.
        const double dx = shake ? random_ranger(-2, 2) : 0, dy = shake ? random_ranger(-2, 2) : 0;
        draw_text(85 + dx, 40 + 20 * i + dy, kInstructions[i]);
    }
}

// A new game: the screen whitens, the cymbal sounds, and 180 frames later
// the first area.
void newGame(obj_intromenu& m) {
    // Leaving state 3 also stops screen() from taking another Confirm, which would restart the
    // 180-frame alarm.
    m.naming = 4;
    instance_create<obj_whitefader>(0, 0);
    audio_play_sound(sound_find("mus_cymbal"), 10, false);
    m.alarm[0] = kNewGameWait;
}

void carryOn(obj_intromenu& m) {
    m.naming = 5;
    // The summary and the save in slot 0 are separate files, so the summary can exist without the
    // save. The next room is entered in that case.
    if (!engine().files.exists(save_file_name(0))) {
        room_goto_next();
        return;
    }
    scr_load();
}

}  // namespace

namespace {

void screen(obj_intromenu& m, const ScreenForm& form) {
    draw_set_font(font_named("fnt_maintext"));
    draw_set_halign(HAlign::Left);
    draw_set_valign(VAlign::Top);
    const bool summary = m.hasSummary();
    if (summary) summaryPage(m, form);
    else instructionsPage(m, form);
    draw_set_color(c_white);
    if (m.naming != 3 || !keyboard_multicheck_pressed(0)) return;
    scr_clearenter();
    // Without a summary the choice is ignored: it starts at 0, yet Confirm must begin a new game.
    if (summary && m.choice == 0) carryOn(m);
    else newGame(m);
}

}  // namespace

void scr_namingscreen(obj_intromenu& m) { screen(m, kNamingScreen); }

void scr_1menu(obj_intromenu& m) { screen(m, kFirstMenu); }

bool obj_intromenu::hasSummary() const { return engine().files.exists(kOldSaveSummary); }

void obj_intromenu::onCreate() {
    name = old_save_string("Name", "ERROR");
    love = old_save_string("Love", "ERROR");
    seconds = old_save_string("Seconds", "ERROR");
    minutes = old_save_string("Minutes", "ERROR");
    kills = old_save_string("Kills", "ERROR");
    room = old_save_string("Room", "ERROR");
    for (int slot = 0; slot < 3; ++slot) {
        const SlotSummary s = read_slot_summary(slot);
        if (!s.used || s.song == 0) continue;
        const int song = audio_play_sound(sound_find(menu_song(s.song)), 10, true);
        // The gain is set on the handle that playing returns, so the song has to be started before
        // it can be silenced.
        audio_sound_gain(song, 0, 0);
    }
}

void obj_intromenu::onDraw() {
    scr_namingscreen(*this);
    draw_set_font(font_named("fnt_small"));
    draw_set_color(kGrey);
    draw_text(90, 232, "QUILLMOOR GREEN  by the Quillmoor team");
    draw_set_color(c_white);
}

void obj_intromenu::onAlarm(int n) {
    if (n != 0) return;
    instance_create<obj_persistentfader>(0, 0);
    room_goto(room_area1);
}

}  // namespace qm
