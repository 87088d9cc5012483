/*
 * Runs a long house scene as a chain of acts, each giving a line of talk, a pose, a walk or a
 * sound and then the next act with its delay. The actors are separate objects found by type at
 * each step, and the zoom and the visitor are created on the way. stage() turns the speakers while
 * the visitor's pages are shown, and the last act fades out towards room_forest10.
 */
#include "chapter2/skeleton_house.h"

#include <string>
#include <vector>

#include "chapter2/camera_zoom.h"
#include "chapter2/interlude_actors.h"
#include "core/globals.h"
#include "core/music.h"
#include "core/room_table.h"
#include "core/writer_link.h"
#include "dialogue/obj_writer.h"
#include "overworld/sounds.h"
#include "runtime/api.h"
#include "scenes/scene_texts.h"

namespace qm {

namespace {

constexpr double kNarrator = 5, kDorrickStyle = 33, kKestrinStyle = 34;
constexpr double kDorrickFace = 1, kKestrinFaceHere = 2;
// Kestrin's page about the human, and how far into her first page she
// turns from Wenk to Dorrick.
constexpr int kHumanPage = 9, kGreetingChars = 17;
constexpr double kKnockStep = 8;

obj_dorrick* dorrick() { return rt::instance_first<obj_dorrick>(); }

void dorrick_stop() {
    if (obj_dorrick* d = dorrick()) d->stop();
}

void wenk_shows(const char* sprite) {
    rt::with<OBJ_WENK>([&](OBJ_WENK& w) { w.sprite_index = rt::sprite_find(sprite); });
}

}  // namespace

void obj_dorrickhouse::runAct(int) {
    const double vx = rt::view_xview(), vy = rt::view_yview();
    portraits = {"obj_wenkface", "obj_dorrface"};
    // Doubled because the scene has an act 4.5 and a switch needs whole numbers: the case labels
    // are twice the act, so act 3 is case 6 and act 4.5 is case 9.
    switch (int(act * 2)) {
        case 0:
            global.msc = 0;
            typer = kNarrator;
            setPages("house.meanwhile");
            // The narrator's page has its writer created here, 40 and 110 pixels into the view.
            // setBox(0) is called only if the cast succeeds, so a null or different writer is left
            // as it is.
            if (loadGlobals(pages_of(msg)))
                if (auto* w = dynamic_cast<WriterLink*>(writer_create(vx + 40, vy + 110))) w->setBox(0);
            next(1);
            break;
        case 2: music_play("mus_nyeh"); next(2, 10); break;
        case 4: fade = -1; next(3, 60); break;
        case 6: talk("house.cape", kDorrickStyle, kDorrickFace); next(4); break;
        case 8:
            play_sound("snd_wenklaugh");
            dorrick_stop();
            wenk_shows("spr_wenk_gag");
            // The zoom is created where Wenk stands and told to turn back by the next act, 45
            // steps later.
            rt::with<OBJ_WENK>([](OBJ_WENK& w) { rt::instance_create<obj_camerazoom>(w.x, w.y); });
            next(4.5, 45);
            break;
        case 9:
            wenk_shows("spr_wenk_couch");
            rt::with<obj_camerazoom>([](obj_camerazoom& z) { z.turn = 1; });
            next(5, 30);
            break;
        case 10: talk("house.deal", kDorrickStyle, kDorrickFace); next(6); break;
        case 12: dorrick_stop(); play_sound("snd_knock"); next(7, 30); break;
        case 14: talk("house.knock", kDorrickStyle, kDorrickFace); next(8); break;
        case 16:
            if (obj_dorrick* d = dorrick()) d->walk({{224, d->y}}, 4);
            next(9, 70);
            break;
        case 18: talk("house.nervous", kDorrickStyle, kDorrickFace); next(10); break;
        case 20:
            if (obj_dorrick* d = dorrick()) d->walk({{240, d->y}, {240, 208}}, 4);
            next(11, 40);
            break;
        case 22:
            if (obj_dorrick* d = dorrick()) {
                // She is placed from his position before he moves off. With him at (240, 208) she
                // appears at (240, 216), and he then backs up to y 144, which leaves 72 pixels
                // between them.
                rt::instance_create<obj_dorrickhouse_kestrin>(d->x, d->y + kKnockStep);
                d->faceDownAtEnd = 1;
                d->walk({{d->x, 144}}, 4);
            }
            next(12, 40);
            break;
        case 24: {
            portraits = {"obj_face_kestrintalk", "obj_wenkface", "obj_dorrface"};
            std::vector<std::string> pages = scene_text("house.kestrin");
            const bool nice = global.boss_defeat[0] == 1 || global.boss_defeat[1] == 1;
            // Only this page differs when either boss_defeat entry is 1. Index 9 needs at least
            // ten pages, which the size test ensures; the list is a copy, so the stored text keeps
            // its own page.
            if (nice && pages.size() > kHumanPage) pages[kHumanPage] = scene_text("house.kestrin.nice").front();
            global.msc = 0;
            global.faceemotion = 0;
            global.facechoice = kKestrinFaceHere;
            typer = kKestrinStyle;
            setPageList(pages);
            say();
            next(13);
            break;
        }
        case 26:
            dorrick_stop();
            if (const int s = rt::sound_find("mus_nyeh"); s >= 0) rt::audio_sound_gain(s, 0, 1333);
            fade = 0.5;
            // Twice 14 is 28, which has no case, so no further step is played here.
            act = 14;
            break;
        default: break;
    }
}

void obj_dorrickhouse::stage(int, int page) {
    if (act != 13) return;  // Kestrin's visit
    if (page == 0) {
        const auto* w = rt::instance_first<OBJ_WRITER>();
        // At position 16 she still faces 180, from 17 on 90. Without a writer this is false and
        // she stays turned to Wenk.
        const bool toDorrick = w && w->stringpos >= kGreetingChars;
        rt::with<obj_dorrickhouse_kestrin>([&](obj_dorrickhouse_kestrin& k) { k.set_direction(toDorrick ? 90 : 180); });
    }
    // On page 3 Dorrick turns to 180 and on page 4 back down to 270; other pages leave him as he
    // is.
    if (page == 3 || page == 4)
        if (obj_dorrick* d = dorrick()) d->set_direction(page == 3 ? 180 : 270);
}

int obj_dorrickhouse::nextRoom() const { return room_forest10; }

void obj_dorrickhouse::beforeLeaving() {
    static const std::string kForestMarker = "B";
    // The same global that obj_rurazevudude_second sets to C for its own arrival.
    global.nextpos = kForestMarker;
}

}  // namespace qm
