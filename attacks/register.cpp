#include "attacks/register.h"

#include <algorithm>
#include <string>

#include "attacks/pictures.h"
#include "attacks/plain.h"
#include "attacks/tutorial.h"
#include "battle/attack_registry.h"
#include "battle/border.h"
#include "battle/monster_slot.h"
#include "battle/soul.h"
#include "core/scripts.h"
#include "core/strings.h"
#include "runtime/api.h"

namespace qm {

namespace {

// Box left edge, bottom, height; soul mode; the soul's start from the box's
// middle and its shield; the turn in seconds; bullets every n frames at a speed.
PlainAttack shape(double x1n, double y1n, double htn, double mode, double dx, double dy, double nextdir,
                  double seconds, double every, double speed) {
    return {x1n, y1n, htn, mode, dx, dy, nextdir, seconds, every, speed, false};
}

void add(const std::string& name, double number, PlainAttack a) {
    attack_register(name, number, [a] { plain_attack(a); });
}

void register_mines_attacks() {
    add("atk_fluffy", 20, shape(180, 390, 140, 1.1, -30, 0, 0, 3, 18, 4));
    attack_register("atk_sadshroom", 21, [] {
        obj_monster* m = monster_slot(1);
        double tears = std::clamp(m ? m->tears : 0, 0.0, 3.0);
        plain_attack(shape(200, 390, 140, 1.2, 0, 0, 90, 2 + 2 * tears, 20, 3));
    });
    add("atk_gary", 22, shape(270, 340, 100, 1, 0, 0, 90, 7, 30, 4));
    attack_register("atk_notepad", 23, [] {
        obj_monster* m = monster_slot(1);
        PlainAttack a = shape(180, 390, 180, 1.1, -80, -20, 180, 7, 16, 4);
        a.speed = 4 * (m ? m->attack_speed : 1);
        plain_attack(a);
    });
    add("atk_arc_ade", 24, shape(200, 390, 200, 1.2, 0, 50, 90, 9, 14, 4));
    add("atk_windup_soldier", 25, shape(220, 390, 140, 1.2, 0, 0, 90, 7, 16, 5));
    add("atk_bbomb", 26, shape(180, 390, 140, 1.4, 0, 0, 0, 5, 24, 4));
    add("atk_varero_0", 10, shape(220, 390, 140, 2, 0, 0, 90, 2, 30, 4));
    add("atk_varero_1", 0, shape(240, 390, 140, 2, 0, 0, 90, 5, 20, 5));
    add("atk_varero_2", 0, shape(240, 390, 140, 2, 0, 0, 90, 7, 18, 5));
    add("atk_varero_3", 0, shape(240, 390, 140, 2, 0, 0, 90, 7, 16, 6));
    add("atk_varero_4", 0, shape(240, 390, 140, 2, 0, 0, 90, 9, 16, 5));
    add("atk_varero_5", 0, shape(240, 390, 140, 2, 0, 0, 90, 7, 14, 6));
    add("atk_zivad_1", 0, shape(240, 390, 140, 1.2, 0, 50, 90, 9, 16, 4));
    add("atk_zivad_2", 0, shape(220, 390, 140, 1.2, 0, 0, 90, 8, 14, 5));
    add("atk_zivad_3", 0, shape(202, 390, 140, 1.3, 0, 0, 90, 6, 18, 4));
}

}  // namespace

void register_attacks(rt::Registry& r) {
    // The tutorial's enemy waits: its spear sequence runs the turns.
    attack_register("atk_kestrin_wait", 33, [] {});
    attack_register("atk_kestrin_spear", 34, atk_kestrin_spear);
    script_register("scr_bramkintut_setup", scr_bramkintut_setup);
    register_mines_attacks();

    r.add<obj_bramkintut_ev>();
    r.add<obj_kestrinspears_dispencer>();
    r.add<obj_kestrin_spear>();
    r.add<obj_bramkintut_hud>();
    r.add<obj_plaindispenser>();
    r.add<obj_plainbullet>();
    r.add<obj_plainshot>();
    r.add<obj_sadmushroom>();
    r.add<obj_gary>();
    r.add<obj_notepad>();
    r.add<obj_cloudfather>();
    r.add<obj_clouddaughter>();
    r.add<obj_blindghost>();
    r.add<obj_laptopboy>();
    r.add<obj_railway_battlebg>();
}

}  // namespace qm
