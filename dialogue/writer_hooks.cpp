/*
 * Lets a text box act on a save point, shop, storage box or menu, each looked up at the moment of
 * the call, so nothing is held between calls and a missing object means no effect. On removal, the
 * writer's halt alone picks the branch; values other than 2, 5 and 6 do nothing.
 */
#include "dialogue/writer_hooks.h"

#include "core/globals.h"
#include "dialogue/links.h"
#include "dialogue/obj_writer.h"
#include "runtime/api.h"
#include "shell/fades.h"
#include "shell/save_point.h"

namespace qm {

namespace {

void leave_shop_or_open_box() {
    if (instance_exists_named("obj_shop_controller")) {
        ShopLink* shop = find_link<ShopLink>("obj_shop_controller");
        // Any shop controller ends the search here: with a tab other than "EXIT" the storage box
        // is not tried either.
        if (shop && shop->linkTab() == "EXIT")
            scr_roomfade(0.1, "out", global.prevroom, 1, rt::sound_find("mus_shop"), int(global.prevmusic));
        return;
    }
    StorageBoxLink* chest = find_link<StorageBoxLink>("obj_chest");
    if (chest && chest->linkChest() == "ON_0") chest->linkSetChest("ON_1");
}

}  // namespace

bool save_point_takes_confirm() {
    obj_flowerbed_save* save = rt::instance_first<obj_flowerbed_save>();
    if (!save) return false;
    if (save->gonnasave == 1) save->gonnasave = 0;
    return true;
}

void writer_removal_hook(const OBJ_WRITER& w) {
    switch (int(w.halt)) {
        case 2: leave_shop_or_open_box(); break;
        case 5:
            // A choice mark sets halt 5 just as "/$" does, so halt alone cannot tell a save line
            // from a choice.
            if (w.waitingOnChoice()) break;
            if (obj_flowerbed_save* save = rt::instance_first<obj_flowerbed_save>()) save->saving = 1;
            break;
        case 6: {
            const std::vector<rt::GameObject*> menus = instances_named("obj_CMenu");
            for (rt::GameObject* menu : menus) menu->destroy();
            break;
        }
        default: break;
    }
}

}  // namespace qm
