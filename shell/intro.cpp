/*
 * Tells a story as timed captions and pictures in an open book. obj_newintro shows a left caption;
 * its alarm then adds the right one or, once both are up, asks obj_introbook to turn the page.
 * When that animation ends, the book calls pageTurned(), which shows the next left caption and
 * restarts the alarm. After the last spread, or on Confirm, the music fades and the screen leaves
 * for the title.
 */
#include "shell/intro.h"

#include "core/globals.h"
#include "core/input_action.h"
#include "core/room_table.h"
#include "core/writer_link.h"
#include "runtime/api.h"
#include "shell/fades.h"

namespace qm {

using namespace rt;

namespace {

constexpr int kSpreads = 6;
constexpr double kCaptionSeconds = 7.5;
constexpr int kCaptionStyle = 13;

// Two captions a spread, left page then right page.
const std::array<std::string, 12> kCaptions = {
    "很 久 以 前 ,&人 类 和 怪 物&在 这 片 大 地 上&和 平 共 处 。",
    "人 们 在 山 中&开 采 发 光 的 矿 石 ,&怪 物 们 守 护 着 森 林 。",
    "后 来 ,^1 矿 石&渐 渐 枯 竭 ,&争 吵 开 始 了 。",
    "一 场 大 战 之 后 ,&怪 物 们 躲 进 了&山 林 的 深 处 。",
    "从 此 ,&两 族 再 也 没 有&见 过 彼 此 。",
    "维 斯 卡 山",
    "传 说 维 斯 卡 山 上&住 着 最 后 的 怪 物 。",
    "上 山 的 人&从 来 没 有&回 来 过 。",
    "可 是 人 们 说 ,^1&总 有 一 天 ,&会 有 一 个 孩 子&来 到 山 中 。",
    "一 个 心 怀&仁 慈 的 孩 子 。",
    "多 年 以 后 ,&一 个 孩 子 沿 着&废 弃 的 铁 轨&走 进 了 山 里 。",
    "在 古 老 的 矿 场 深 处 ,&一 段 新 的 故 事&开 始 了 。",
};

// Black type on the page, without a frame.
void inkOnPage() {
    for (WriterLink* w : writer_links()) {
        w->setMycolor(c_black);
        w->setBox(0);
    }
}

int story() { return sound_find("mus_story"); }

}  // namespace

void obj_newintro::onCreate() {
    sprite_index = sprite_find("spr_newintro");
    image_speed = 0.5;
    instance_create<obj_introbook>(0, 0);
    audio_sound_gain(story(), 1, 0);
    audio_play_sound(story(), 10, false);
    msg = kCaptions;
    am = 0;
    my = 0;
    showCaption(0, true);
    startTimer();
}

// At 30 steps a second this gives int(7.5 * 30) = 225 steps.
void obj_newintro::startTimer() { alarm[0] = int(kCaptionSeconds * room_speed()); }

// n must lie in 0 to 11. The counters keep to this: the alarm asks for 11 at most, pageTurned()
// for 10 at most.
void obj_newintro::showCaption(int n, bool left) {
    global.msc = 0;
    global.typer = kCaptionStyle;
    global.msg[0] = msg[size_t(n)];
    global.msg[1] = "%%%";
    writer_create(left ? 40 : 172, left ? 115 : 155);
    inkOnPage();
}

void obj_newintro::onAlarm(int n) {
    if (n != 0) return;
    // With am even the left caption is up and the right one is due, so am 4 shows caption 5. With
    // am odd the spread is full and the page must turn first.
    if (int(am) % 2 == 0) {
        showCaption(int(am) + 1, false);
        am += 1;
        startTimer();
    } else if (my < kSpreads - 1) {
        writer_destroy_all();
        if (obj_introbook* book = instance_first<obj_introbook>()) book->turnPage();
    } else {
        audio_sound_gain(story(), 0, 1500);
        scr_roomfade(0.05, "out", room_title);
    }
}

void obj_newintro::pageTurned() {
    // A turn that began before the skip still runs to its end and calls here, so stopping the
    // alarm is not enough.
    if (skipped_) return;
    showCaption(int(am) + 1, true);
    my += 1;
    am += 1;
    startTimer();
}

void obj_newintro::onStep() {
    if (keyboard_multicheck_pressed(13)) {
        // Nothing more of the story shows once it is skipped.
        skipped_ = true;
        alarm[0] = 0;
        audio_sound_gain(story(), 0, 500);
        writer_destroy_all();
        scr_roomfade(0.075, "out", room_title);
    }
    if (writer_exists()) inkOnPage();
}

void obj_newintro::onDraw() {
    obj_introbook* book = instance_first<obj_introbook>();
    if (!book || book->turning()) return;
    // Spread k uses frames 2k and 2k + 1, so k = 2 draws 4 and 5. On spread 1 the left picture is
    // this object's own animated sprite.
    const int k = int(my);
    if (k == 1)
        draw_sprite(sprite_index, image_index, 39, 39);
    else
        draw_sprite(sprite_find("spr_introimage"), 2 * k, 39, 39);
    draw_sprite(sprite_find("spr_introimage"), 2 * k + 1, 171, 78);
}

void obj_introbook::onCreate() {
    depth = 10;  // under the pictures of the spread
    sprite_index = sprite_find("spr_introbook");
    image_index = 0;
    image_speed = 0.25;
}

bool obj_introbook::turning() const { return sprite_index == sprite_find("spr_introbook_slide"); }

void obj_introbook::turnPage() {
    sprite_index = sprite_find("spr_introbook_slide");
    image_index = 0;
}

void obj_introbook::onStep() {
    if (!turning()) image_index = 0;
    // Cancel never completes a caption early.
    scr_clearshifts();
}

void obj_introbook::onAnimationEnd() {
    if (!turning()) return;
    // The resting sprite returns first, so turning() is already false when the intro carries on.
    sprite_index = sprite_find("spr_introbook");
    image_index = 0;
    if (obj_newintro* intro = instance_first<obj_newintro>()) intro->pageTurned();
}

}  // namespace qm
