#include "dialogue/writer_hooks.h"

#include "core/globals.h"
#include "dialogue/links.h"
#include "dialogue/obj_writer.h"
#include "runtime/api.h"
#include "shell/fades.h"

namespace qm {

namespace {

void leave_shop_or_open_box() {
    if (instance_exists_named("obj_shop_controller")) {
        ShopLink* shop = find_link<ShopLink>("obj_shop_controller");
        if (shop && shop->linkTab() == "EXIT")
            scr_roomfade(0.1, "out", global.prevroom, 1, rt::sound_find("mus_shop"), int(global.prevmusic));
        return;
    }
    StorageBoxLink* chest = find_link<StorageBoxLink>("obj_chest");
    if (chest && chest->linkChest() == "ON_0") chest->linkSetChest("ON_1");
}

rt::GameObject* save_point() {
    for (rt::GameObject* o : instances_named("obj_flowerbed_save"))
        if (!o->destroyed()) return o;
    return nullptr;
}

}  // namespace

bool save_point_takes_confirm() {
    rt::GameObject* save = save_point();
    if (!save) return false;
    save->setField("gonnasave", "0");
    return true;
}

void writer_removal_hook(const OBJ_WRITER& w) {
    switch (int(w.halt)) {
        case 2: leave_shop_or_open_box(); break;
        case 5:
            if (w.waitingOnChoice()) break;
            if (rt::GameObject* save = save_point()) save->setField("saving", "1");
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
