/*
 * Maps exit letters to the rooms stored in the globals, starts the fade to the chosen one and
 * finds the arrival marker of the same letter.
 */
#include "overworld/travel.h"

#include "core/globals.h"
#include "overworld/solids.h"
#include "runtime/api.h"
#include "shell/fades.h"

namespace qm {

void obj_door::onCreate() {
    sprite_index = rt::sprite_find("spr_area");
    visible = false;
}

void obj_door::fields(rt::Fields& f) {
    exit_fields(f, *this);
}

bool is_exit_letter(std::string_view s) { return s == "A" || s == "B" || s == "C" || s == "D" || s == "X"; }

void obj_marker::onCreate() { visible = false; }

double exit_room(std::string_view letter) {
    if (letter == "A") return global.nextroomA;
    if (letter == "B") return global.nextroomB;
    if (letter == "C") return global.nextroomC;
    if (letter == "D") return global.nextroomD;
    if (letter == "X") return global.nextroomX;
    return -1;
}

void take_exit(const std::string& letter, double fademusic, int mfadeout, int mfadein) {
    // A second exit during a fade would otherwise replace nextpos while the first one's room is
    // still the target.
    if (rt::instance_exists<obj_fadeout>()) return;
    double target = exit_room(letter);
    // Catches unknown letters, which give -1, and exits whose global holds a negative room.
    if (target < 0) return;
    scr_roomfade(0.1, "out", target, fademusic, mfadeout, mfadein);
    global.nextpos = letter;
}

rt::GameObject* find_marker(std::string_view letter) {
    if (!is_exit_letter(letter)) return nullptr;
    // Marker types are found by name: letter B looks up obj_markerB.
    const rt::TypeInfo* t = rt::engine().registry.find("obj_marker" + std::string(letter));
    if (!t) return nullptr;
    const auto& all = rt::engine().all(*t);
    return all.empty() ? nullptr : all.front();
}

}  // namespace qm
