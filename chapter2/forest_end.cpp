/*
 * Plays one of two closing scenes when the player touches a trigger, and animates the flower that
 * rises in the second. onStep picks the scene through the alarm it sets: 0 leads through runAct to
 * farewell, 1 to voice, and act counts the steps of whichever runs. Farewell ends in a fade to
 * room_rayshouse, voice in room_chaptercredits. While the farewell's long text is open, stage
 * changes the guide's pose by page.
 */
#include "chapter2/forest_end.h"

#include "chapter2/actors.h"
#include "core/globals.h"
#include "core/music.h"
#include "core/room_table.h"
#include "overworld/player.h"
#include "overworld/sounds.h"
#include "runtime/api.h"
#include "runtime/files.h"
#include "scenes/scene_texts.h"
#include "shell/fades.h"
#include "shell/saves.h"

namespace qm {

namespace {

constexpr const char* kGuide = "obj_zavovo_1";
constexpr double kGuideVoice = 7, kVoice = 36, kFlowerVoice = 37;
// The farewell's pages where the guide changes his pose.
constexpr int kDevicePage = 6, kFriendPage = 9, kFactoryPage = 10;

void append(std::vector<std::string>& pages, const char* text) {
    const std::vector<std::string>& more = scene_text(text);
    pages.insert(pages.end(), more.begin(), more.end());
}

void jumpscare() {
    const int s = rt::sound_find("snd_jumpscare");
    if (s < 0) return;
    // The gain goes to this playback's id, not to the sound, so other plays of it keep their
    // volume.
    const int id = rt::audio_play_sound(s, 10, false);
    rt::audio_sound_gain(id, 1.5, 0);
}

}  // namespace

void obj_forestend::onCreate() {
    SceneSequencer::onCreate();
    typer = kGuideVoice;
    writerBesidePortraits = false;  // the flower's style leaves his portrait's room itself
}

void obj_forestend::onStep() {
    const obj_player* p = rt::instance_first<obj_player>();
    if (!p || !rt::instances_overlap(*this, *p)) return;
    alarm[global.genocide == 1 ? 1 : 0] = 1;
    y = -200;  // once a visit
}

// Leaves portraits as they are, so a scene that needs one must set it before calling, as voice
// does for the flower.
void obj_forestend::talk(const char* text, double style, BoxAt at) {
    global.msc = 0;
    typer = style;
    box = at;
    setPages(text);
    say();
}

void obj_forestend::runAct(int k) {
    if (k == 0) farewell(int(act));
    if (k == 1) voice(int(act));
}

void obj_forestend::stage(int k, int page) {
    // act is already 5 while the farewell shows, since case 4 calls next(5) right after opening
    // the box.
    if (k != 0 || act != 5) return;  // the farewell's box
    // However often this page is reported, the sound and the 5 px shift happen once; the pose
    // changes below may repeat.
    if (page == kDevicePage && !gaveDevice_) {
        gaveDevice_ = true;
        play_sound("snd_obtain");
        actor_pose(kGuide, "spr_zavovo_front", 0);
        if (rt::GameObject* g = actor(kGuide)) g->y += 5;
    }
    if (page == kFriendPage) actor_pose(kGuide, "spr_zavovo_happy", 0);
    if (page == kFactoryPage) actor_pose(kGuide, "spr_zavovo_front", 0);
}

void obj_forestend::farewell(int a) {
    switch (a) {
        case 0:
            music_stop("mus_creepywind");
            if (rt::GameObject* g = actor(kGuide)) {
                g->setField("dirs", "1");
                g->setField("fade", "1");
                g->set_direction(270);
                g->set_vspeed(5);
            }
            actor_pose(kGuide, "spr_zavovo_front", 0);
            global.move = 0;
            global.cutscene = 1;
            if (obj_player* p = rt::instance_first<obj_player>()) {
                p->set_direction(45);  // a diagonal: the player leaves the sprite below alone
                p->sprite_index = rt::sprite_find("spr_player_scared");
                p->image_speed = 0.5;
            }
            jumpscare();
            talk("end.scream", kGuideVoice, BoxAt::Bottom);
            next(1);
            break;
        case 1:
            actor_set(kGuide, "dirs", "0");
            actor_pose(kGuide, "spr_zavovo_happy", 0);
            next(2, 60);
            break;
        case 2: global.move = 0; talk("end.thrilled", kGuideVoice, BoxAt::Bottom); next(3); break;
        case 3: actor_pose(kGuide, "spr_zavovo_sfront", 0); next(4, 30); break;
        case 4: global.move = 0; talk("end.farewell", kGuideVoice, BoxAt::Bottom); next(5); break;
        case 5: global.move = 0; fadeToRoom(0.025, room_rayshouse); next(6); break;
        case 6:
            // The fade changes the room; should it be gone first, go on all the same.
            if (rt::instance_exists<obj_fadeout>())
                alarm[0] = 1;
            else
                rt::room_goto(room_rayshouse);
            break;
        default: break;
    }
}

void obj_forestend::voice(int a) {
    switch (a) {
        case 0: {
            music_stop("mus_creepywind");
            global.move = 0;
            const rt::IniFile ini = rt::IniFile::open(rt::engine().files, slot_ini_name(global.filechoice));
            // The three texts are joined into one list so they run in a single box: 4 + 3 + 13 =
            // 20 pages with either middle. A slot file with no Deaths entry reads as 0 and gets
            // end.voice.neverdied.
            std::vector<std::string> pages;
            append(pages, "end.voice.praise");
            append(pages, ini.readReal("斯密祈", "Deaths", 0) > 0 ? "end.voice.died" : "end.voice.neverdied");
            append(pages, "end.voice.claim");
            global.msc = 0;
            typer = kVoice;
            box = BoxAt::Top;
            portraits.clear();
            setPageList(pages);
            say();
            // The 1 as third argument keeps the scene on alarm 1; on alarm 0 runAct would go to
            // farewell.
            next(1, 1, 1);
            break;
        }
        case 1:
            rt::with<obj_bramkin>([](obj_bramkin& b) { b.rise(); });
            // At 0.2 frames a step, 60 steps leave time for 12 frames of the rising before the
            // flower speaks.
            next(2, 60, 1);
            break;
        case 2:
            global.move = 0;
            portraits = {"obj_face_bramkintalk"};
            talk("end.bramkin", kFlowerVoice, BoxAt::Bottom);
            next(3, 1, 1);
            break;
        case 3: rt::room_goto(room_chaptercredits); break;
        default: break;
    }
}

void obj_bramkin::onCreate() {
    sprite_index = rt::sprite_find("spr_bramkin_appear");
    image_speed = 0;
    // Hidden until act 1 of voice calls rise, so during the farewell it stays unseen.
    visible = false;
}

void obj_bramkin::rise() {
    sprite_index = rt::sprite_find("spr_bramkin_appear");
    image_index = 0;
    image_speed = 0.2;
    visible = true;
}

void obj_bramkin::onAnimationEnd() {
    // Only the end of the rising picture leads to the still one; once spr_bramkin is set, later
    // calls return here.
    if (sprite_index != rt::sprite_find("spr_bramkin_appear")) return;
    sprite_index = rt::sprite_find("spr_bramkin");
    image_index = 0;
    image_speed = 0;
}

}  // namespace qm
