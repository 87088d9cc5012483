/*
 * Adds the battle's object types to the registry, through which they can be looked up and created
 * by name. A type registered nowhere stays unknown to type_named(), so create_named() prints a
 * message and returns null for it. Calling the function creates no objects.
 */
#include "battle/register.h"

#include "battle/attack_bar.h"
#include "battle/border.h"
#include "battle/bubbles.h"
#include "battle/bullets.h"
#include "battle/buttons.h"
#include "battle/controller.h"
#include "battle/dust.h"
#include "battle/encounters.h"
#include "battle/entry.h"
#include "battle/gameover.h"
#include "battle/legacy_controller.h"
#include "battle/legacy_encounter.h"
#include "battle/legacy_gameover.h"
#include "battle/legacy_monster.h"
#include "battle/legacy_purple.h"
#include "battle/legacy_soul.h"
#include "battle/legacy_vill.h"
#include "battle/monster_slot.h"
#include "battle/pictures.h"
#include "battle/shaker.h"
#include "battle/soul.h"
#include "battle/spawner.h"
#include "runtime/engine.h"

namespace qm {

void register_battle_types(rt::Registry& r) {
    r.add<enc_fluffy>();
    r.add<enc_sadshroom>();
    r.add<enc_gary>();
    r.add<enc_notepad>();
    r.add<enc_arc_ade>();
    r.add<enc_windup_soldier>();
    r.add<enc_bbomb>();
    r.add<enc_icecream>();
    r.add<enc_snowboy>();
    r.add<enc_clouds>();
    r.add<enc_blindghost>();
    r.add<enc_laptop>();
    r.add<enc_yeknom>();
    r.add<enc_simon>();
    r.add<enc_someone>();
    r.add<obj_battlewarning>();
    r.add<obj_falsewarning>();
    r.add<obj_falsewarning2>();
    r.add<obj_battletransition>();
    r.add<obj_battlefall>();

    r.add<obj_battlespawner>();
    r.add<obj_battlebg>();
    r.add<obj_battlebossbg>();
    r.add<obj_ftbutton>();
    r.add<obj_atbutton>();
    r.add<obj_itmbutton>();
    r.add<obj_mercbutton>();
    r.add<obj_heartchooser>();
    r.add<obj_border>();
    r.add<obj_battlecontroller>();
    // The three numbered slots are added without their base. obj_monster leaves slotNumber() pure
    // virtual, so it cannot be created itself; monster_slot() reaches the slots through the base's
    // static type instead.
    r.add<obj_monster1>();
    r.add<obj_monster2>();
    r.add<obj_monster3>();
    // setUp() falls back on this type when a record names no picture type or one that is not
    // registered. Types that records do name, such as obj_cloudfather and obj_laptopboy, are not
    // added in this function and need their own registration.
    r.add<obj_battlepicture>();
    r.add<obj_blconsm>();
    r.add<obj_blconwd>();
    r.add<obj_blconwdshrt>();
    r.add<obj_blconabove>();
    r.add<obj_blconshrt>();

    r.add<obj_heartmove>();
    r.add<par_attack>();
    r.add<par_attack_nondestroy>();
    r.add<par_hazardline>();
    r.add<par_hazardline_vert>();
    r.add<par_attack_fake>();
    r.add<par_platform>();
    r.add<obj_shaker>();
    r.add<obj_shaker1>();

    r.add<obj_attackbar>();
    r.add<obj_aim>();
    r.add<obj_attack>();
    r.add<obj_dmg>();
    r.add<obj_spared>();
    r.add<obj_vaporizer>();
    r.add<obj_whtpxlgrav>();
    r.add<obj_heartdefeated>();
    r.add<obj_heartshard>();
    r.add<obj_gameoverbg>();

    // Older battle pieces that no battle or room of the game reaches.
    r.add<enc_random>();
    r.add<obj_attackbar_purple>();
    r.add<obj_aim_purple>();
    r.add<obj_attack_purple>();
    r.add<obj_gameover>();
    r.add<obj_gameender>();
    r.add<obj_vapor>();
    r.add<obj_heartmove_new>();
    r.add<obj_vill_battle>();
    r.add<obj_battlecontroller_>();
    r.add<obj_monster_main>();
    r.add<obj_bramkin_blconbg>();
}

}  // namespace qm
