#include "chapter1/varero_meeting.h"

#include "chapter1/varero.h"
#include "core/globals.h"
#include "core/input_action.h"
#include "core/music.h"
#include "core/writer_link.h"
#include "overworld/player.h"
#include "runtime/api.h"

namespace qm {

namespace {

constexpr int kConfirm = 0;
constexpr double kStepBack = 80;  // the block and Varero move into the niche above

void pose_varero(const char* sprite, double animation) {
    obj_varero_1* v = varero();
    if (!v) return;
    v->sprite_index = rt::sprite_find(sprite);
    v->image_index = 0;
    v->image_speed = animation;
}

}  // namespace

void obj_vareroblock::onCreate() {
    SceneSequencer::onCreate();
    typer = 4;
    setPages("varero.meeting");
    global.faceemotion = 1;  // his portrait starts shocked
}

void obj_vareroblock::onVisitStart() {
    if (global.flag[4] != 1) return;
    act = 1;
    y -= kStepBack;
    removeAll({"obj_plotwall"});
    if (obj_varero_1* v = varero()) {
        v->y = 70;
        v->sprite_index = rt::sprite_find("spr_varero_back");
    }
    toReminder();
}

void obj_vareroblock::toReminder() {
    typer = 5;
    setPages("varero.reminder");
}

// Talked to from its left or from below; before the meeting only by a
// player facing right, who comes up the corridor towards him.
void obj_vareroblock::onStep() {
    if (writer_exists() || !keyboard_multicheck_pressed(kConfirm)) return;
    const obj_player* p = rt::instance_first<obj_player>();
    if (!p) return;
    const bool touching = rt::instances_overlap_at(*this, x - 3, y, *p) || rt::instances_overlap_at(*this, x, y + 3, *p);
    if (touching && (global.flag[4] != 0 || p->direction() == 0)) rt::event_user(*this, 0);
}

void obj_vareroblock::say() {
    portraits.clear();
    if (act == 0) {
        global.facechoice = 2;
        portraits = {"obj_face_varerotalk"};
    }
    SceneSequencer::say();
    if (act != 0) return;
    global.flag[4] = 1;
    y -= kStepBack;
    alarm[0] = 1;
}

// His theme over the mines' music, silent on the pages where he cries out
// or falls quiet.
void obj_vareroblock::stage(int, int page) {
    if (act != 0) return;
    music_pause_if_playing("mus_oldmines");
    if (!music_playing("mus_whatshell")) music_play("mus_whatshell");
    switch (page) {
        case 4:
        case 12:
            music_pause_if_playing("mus_whatshell");
            pose_varero("spr_varero_left", 0);
            break;
        case 10:
        case 11:
        case 15:
            music_pause_if_playing("mus_whatshell");
            pose_varero("spr_varero_cri", 0.25);
            break;
        default: music_resume("mus_whatshell"); break;
    }
}

void obj_vareroblock::runAct(int k) {
    if (k != 0) return;
    if (act == 0) {
        endTheme("mus_whatshell", "mus_oldmines");
        toReminder();
        removeAll({"obj_plotwall"});  // he steps aside: the way on is open
        if (obj_varero_1* v = varero()) {
            v->set_vspeed(-3);
            v->image_speed = 0.2;
            v->sprite_index = rt::sprite_find("spr_varero_back");
        }
        next(1, second());
    } else if (act == 1) {
        if (obj_varero_1* v = varero()) v->set_vspeed(0);
    }
}

}  // namespace qm
