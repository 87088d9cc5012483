/*
 * Shows the title picture in two stages and then scrolls it away with the credits below it. Alarms
 * 2, 0 and 1 follow one another: the second picture, the music with the scroll, and a slowdown
 * that keeps renewing itself. Everything is drawn relative to the object's y, so its vertical
 * speed alone moves the whole page. The slowdown also starts the fade-in of the separate soul
 * object.
 */
#include "chapter2/credits.h"

#include <algorithm>
#include <string>

#include "core/box_draw.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "dialogue/box_helpers.h"
#include "runtime/api.h"

namespace qm {

namespace {

// The makers by role under four headings; the last line's "#"s are the
// space the thanks line keeps below the list.
struct Heading {
    const char* title;
    // The name arrays live as long as kCredits because they are part of its own initialiser. A
    // Heading filled in by assignment from a braced list would be left pointing at a dead array.
    std::initializer_list<const char*> names;
};
const Heading kCredits[] = {
    {"作者", {"首席工程师"}},
    {"音乐", {"声音工程师", "战斗工程师", "马戏团工程师", "场景工程师"}},
    {"角色设计", {"美术工程师", "森林场景工程师", "马戏团场景工程师"}},
    {"汉化", {"剧情工程师", "谜题工程师", "道路工程师", "稳固性工程师"}},
};
const std::string kSpace(16, '#');

// All lines, or the headings alone with the name lines left empty.
std::string credit_list(bool names) {
    std::string s;
    for (const Heading& h : kCredits) {
        s.append(h.title).append("#");
        // An empty name still adds its "#", so both versions have the same number of lines and the
        // headings fall at the same height in each.
        for (const char* n : h.names) s.append(names ? n : "").append("#");
    }
    return s.append(kSpace);
}

constexpr double kCentre = 160;
// The title screen's lit frame names its key under the mountain (rows 218 to
// 228); nothing here answers a key, so the credits leave that strip out.
constexpr int kKeyLineTop = 218, kKeyLineEnd = 229;
constexpr double kScrollSpeed = -0.5;
constexpr int kSteadyScroll = 1110;  // 37 seconds
constexpr int kSlowing = 35;

void play_once(const char* name) {
    const int s = rt::sound_find(name);
    if (s >= 0) rt::audio_play_sound(s, 10, false);
}

}  // namespace

void obj_title_demo::onCreate() {
    // Must come before play_once(), or it would silence the new sound too.
    rt::audio_stop_all();
    play_once("mus_intronoise");
    alarm[2] = 60;
    sprite_index = rt::sprite_find("spr_gametitle");
    image_index = 0;
    image_speed = 0;
    global.msg[1] = credit_list(true);
    global.msg[2] = credit_list(false);
}

void obj_title_demo::onAlarm(int k) {
    switch (k) {
        case 2:
            play_once("mus_intronoise");
            image_index = 1;
            alarm[0] = 60;
            break;
        case 0:
            play_once("mus_quillmoorgreen");
            set_vspeed(kScrollSpeed);
            alarm[1] = kSteadyScroll;
            break;
        case 1:
            // Speed halves every 35 frames: 0.25 px a frame covers 8.75 px, 0.125 covers 4.375,
            // and so on. The page therefore eases to rest within 17.5 px of where the slowing
            // began.
            set_vspeed(vspeed() / 2);
            rt::with<obj_creditssoul>([](obj_creditssoul& s) { s.fade = 1; });
            alarm[1] = kSlowing;
            break;
        default: break;
    }
}

void obj_title_demo::drawPicture() const {
    if (image_index != 1) {
        rt::draw_sprite(sprite_index, image_index, x, y);
        return;
    }
    const int w = rt::sprite_get_width(sprite_index), h = rt::sprite_get_height(sprite_index);
    rt::draw_sprite_part_ext(sprite_index, 1, 0, 0, w, kKeyLineTop, x, y, 1, 1, rt::c_white, 1);
    // The lower piece is drawn at its own row offset, so the picture keeps its layout and only
    // rows 218 to 228 stay empty.
    rt::draw_sprite_part_ext(sprite_index, 1, 0, kKeyLineEnd, w, h - kKeyLineEnd, x, y + kKeyLineEnd, 1, 1,
                             rt::c_white, 1);
}

void obj_title_demo::onDraw() {
    drawPicture();
    rt::draw_set_font(font_named("fnt_maintext"));
    rt::draw_set_halign(rt::HAlign::Center);
    if (image_index == 1) {
        rt::draw_set_color(rt::c_yellow);
        rt::draw_text(kCentre, y + 150, "敬请期待第三章");
    }
    const double top = 240 + y;
    draw_textshad(kCentre, top, global.msg[1], rt::c_white);
    // Drawn over the white list, so the headings turn yellow and the names stay white.
    draw_textshad(kCentre, top, global.msg[2], rt::c_yellow);
    rt::draw_set_halign(rt::HAlign::Left);
    // The height of the full list, with its trailing "#"s, sets where this line goes, so it moves
    // down by itself when names are added.
    draw_text_new(70, top + rt::string_height(global.msg[1]), "   \\W也 \\Y感谢你\\W 游玩本游戏!");
}

void obj_creditssoul::onCreate() {
    sprite_index = rt::sprite_find("spr_creditssoul");
    image_index = 0;
    image_speed = 0;
    image_alpha = 0;
}

// A fade of 1 takes 200 steps from clear to solid; 0 leaves the alpha as it is.
void obj_creditssoul::onStep() { image_alpha = std::clamp(image_alpha + 0.005 * fade, 0.0, 1.0); }

}  // namespace qm
