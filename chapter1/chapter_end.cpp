/*
 * Two objects, each driven by alarms. Touching the door starts the whitening and one alarm, which
 * writes to the slot's ini and changes room. The card sets four alarms at creation that step it
 * through its frames, its caption and the fade; the last one goes on to room_tundra1 or, with
 * global.genocide at 1, starts two texts in turn. Alarms 4 and 5 wait for those texts by rearming
 * themselves each step while a writer exists.
 */
#include "chapter1/chapter_end.h"

#include "core/box_draw.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "core/room_table.h"
#include "core/writer_link.h"
#include "dialogue/obj_writer.h"
#include "overworld/player.h"
#include "overworld/solids.h"
#include "overworld/sounds.h"
#include "runtime/api.h"
#include "scenes/scene_texts.h"
#include "shell/fades.h"
#include "shell/faders.h"
#include "shell/saves.h"

namespace qm {

namespace {

constexpr int kWhitening = 180;  // six seconds of white before the card
constexpr double kKillingRouteKills = 9;
constexpr rt::Color kYellow = 65535;

void show_voice(const char* text, double y, bool question) {
    const std::vector<std::string>& pages = scene_text(text);
    global.msc = 0;
    global.typer = 36;
    for (size_t i = 0; i < pages.size(); ++i) global.msg[long(i)] = pages[i];
    auto* w = static_cast<OBJ_WRITER*>(writer_create(50, y));
    if (!w) return;
    w->box = 0;
    if (question) w->choicer = 454;
}

}  // namespace

// ---------------------------------------------------------------- obj_fakedoor

void obj_fakedoor::onCreate() {
    sprite_index = rt::sprite_find("spr_area");
    visible = false;
}

void obj_fakedoor::fields(rt::Fields& f) { area_fields(f, *this); }

void obj_fakedoor::onStep() {
    const obj_player* p = rt::instance_first<obj_player>();
    if (!p || global.move != 1 || !rt::instances_overlap(*this, *p)) return;
    rt::engine().followInstance(rt::noone);  // the view stays where it is
    play_sound("mus_cymbal");
    rt::instance_create<obj_whitefader>(0, 0);
    rt::engine().createByName("obj_shaker1", 0, 0);
    // This also makes the test at the top fail on the next steps; otherwise a player still on the
    // door would reset the alarm every step and it would never run out.
    global.move = 0;
    alarm[0] = kWhitening;
}

void obj_fakedoor::onAlarm(int n) {
    if (n != 0 || rt::room() != room_theoffice) return;
    rt::IniFile ini = rt::IniFile::open(rt::engine().files, slot_ini_name(global.filechoice));
    ini.writeReal("库铂", "Met", 1);
    ini.save();
    rt::room_goto(room_minesend);
}

// ---------------------------------------------------------------- obj_minesend

void obj_minesend::onCreate() {
    rt::audio_stop_all();
    play_sound("mus_intronoise");
    // All four count from creation, not from each other: at 30 steps a second they fall at 3, 5, 9
    // and 13 seconds.
    alarm[0] = 90;
    alarm[1] = 150;
    alarm[2] = 270;
    alarm[3] = 390;
    sprite_index = rt::sprite_find("spr_minesend");
    image_index = 0;
    image_speed = 0;
    global.nextpos = "Null";
    // Equality, not a minimum: 8 or 10 kills leave the value as it was. Alarm 3 reads it to choose
    // the road.
    if (global.kills == kKillingRouteKills) global.genocide = 1;
}

void obj_minesend::onAlarm(int n) {
    switch (n) {
        case 0:
            play_sound("mus_intronoise");
            image_index = 1;
            break;
        // The value selects the caption in onDraw, which tests it for equality, so both places
        // must keep the same literal.
        case 1: image_alpha = 0.1; break;
        case 2: rt::instance_create<obj_fadeout>(0, 0)->nextroom = -1; break;
        case 3:
            rt::audio_stop_all();
            if (global.genocide == 1)
                warn();
            else
                rt::room_goto(room_tundra1);
            break;
        case 4:
            if (writer_exists()) {
                alarm[4] = 1;
                return;
            }
            reply();
            break;
        case 5:
            if (writer_exists()) {
                alarm[5] = 1;
                return;
            }
            rt::room_goto(room_tundra1);
            break;
        default: break;
    }
}

// The killing route: the card gives way to the voice's question.
void obj_minesend::warn() {
    // Zero fails both tests in onDraw, so neither the frame nor the caption is drawn during the
    // voice's text.
    image_alpha = 0;
    rt::instance_destroy_all<obj_fadeout>();
    show_voice("ending.warning", 80, true);
    alarm[4] = 1;
}

// Either answer keeps the route; it changes only what the voice says.
void obj_minesend::reply() {
    // Read only once the question's writer is gone; any choice other than 0 gets the "no" text.
    show_voice(global.choice == 0 ? "ending.yes" : "ending.no", 100, false);
    alarm[5] = 1;
}

void obj_minesend::onDraw() {
    if (image_alpha > 0.1) {
        draw_self();
    } else if (image_alpha == 0.1) {
        rt::draw_set_font(font_named("fnt_maintext"));
        rt::draw_set_halign(rt::HAlign::Center);
        rt::draw_set_valign(rt::VAlign::Middle);
        draw_textshad(160, 120, "第二章: 黑暗森林", kYellow);
        // Alignment outlasts this event, so it is put back for whatever draws next.
        rt::draw_set_halign(rt::HAlign::Left);
        rt::draw_set_valign(rt::VAlign::Top);
    }
}

}  // namespace qm
