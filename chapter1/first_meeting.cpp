/*
 * Plays one scene over two visits with a battle between them, using act as the position in it.
 * Acts 0 and 1 hold the first talk and hand over to the battle; when the room starts again with
 * flag 0 at 1, the scene resumes at act 2 for the second talk, the walk and the clean-up. Flag 1
 * marks that return as used, so later visits remove both objects.
 */
#include "chapter1/first_meeting.h"

#include "core/globals.h"
#include "runtime/api.h"

namespace qm {

namespace {

constexpr double kBurntPan = 3;

void pose_kestrin(const char* sprite, double vspeed = 0, double animation = 0) {
    rt::with<obj_kestrin_1>([&](obj_kestrin_1& k) {
        k.sprite_index = rt::sprite_find(sprite);
        k.set_vspeed(vspeed);
        k.image_speed = animation;
    });
}

}  // namespace

void obj_kestrin_1::onCreate() {
    sprite_index = rt::sprite_find("spr_kestrin_front");
    image_speed = 0;
}

void obj_kestrintrigger::onCreate() {
    SceneSequencer::onCreate();
    typer = 9.5;
    trigger = Trigger::Touch;
    box = BoxAt::Top;
    portraits = {"obj_face_kestrintalk"};
}

void obj_kestrintrigger::onVisitStart() {
    if (global.flag[0] != 1) return;
    pose_kestrin("spr_kestrin_blufront");
    act = 2;
    if (global.flag[1] == 1) {
        removeAll({"obj_kestrin_1"});
        destroy();
        return;
    }
    global.flag[1] = 1;
    // Back from the battle the talk starts at once, wherever the battle
    // left the player: the flag above means it would never come again.
    alarm[0] = 1;
    // Takes the touch band out of the hall, since the alarm now starts the talk and the player may
    // be standing in it.
    y = -200;
}

void obj_kestrintrigger::talk(const char* text) {
    global.move = 0;
    global.facechoice = 1;
    global.faceemotion = 0;
    typer = 9.5;
    setPages(text);
    say();
}

void obj_kestrintrigger::runAct(int k) {
    if (k != 0) return;
    switch (int(act)) {
        case 0:
            global.weapon = kBurntPan;
            writeSlotIni("Kestrin", "Met", 1);
            pose_kestrin("spr_kestrin_blufront");
            talk("meeting.first");
            next(1);
            break;
        case 1: handOverBattle("Kestrin tutorial"); break;
        case 2:
            setBranch(0, "meeting.kind");
            setBranch(1, "meeting.loser");
            talk("meeting.after");
            setChoice(Cursor::Vertical1);
            next(3);
            break;
        case 3:
            global.move = 0;  // the fade-in's end gave it back while she talked
            pose_kestrin("spr_kestrin_bluback", -3, 0.2);
            next(4, second());
            break;
        case 4:
            // Gives back the control act 3 took; it must happen here, as this object is destroyed
            // just below.
            global.move = 1;
            global.cutscene = 0;
            removeAll({"obj_kestrin_1"});
            destroy();
            break;
        default: break;
    }
}

}  // namespace qm
