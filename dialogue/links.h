// What the text box, its message table and its cursors need of objects that
// later subsystems build: the storage box, the shop, the in-game menu, the
// sell-all trader and the battle. Those types implement the matching link
// next to GameObject and are found here by their type names, so the text box
// needs none of their code.
//
//   obj_chest             StorageBoxLink  `chest` ("OFF", "ON_0", "ON_1")
//   obj_shop_controller   ShopLink        `tab` ("MENU", "BUY", "EXIT")
//   obj_sellitems         SellerLink      `my_gold`
//   obj_CMenu             MenuLink        `itemprev`
//   obj_battlecontroller  BattleLink      `stage`
//   obj_monster1..3       MonsterSlotLink `tospare`
#pragma once

#include <string>

#include "runtime/engine.h"

namespace qm {

struct StorageBoxLink {
    virtual ~StorageBoxLink() = default;
    virtual std::string linkChest() const = 0;
    virtual void linkSetChest(const std::string& state) = 0;
};

struct ShopLink {
    virtual ~ShopLink() = default;
    virtual std::string linkTab() const = 0;
};

struct SellerLink {
    virtual ~SellerLink() = default;
    virtual double linkMyGold() const = 0;
    virtual void linkSetMyGold(double gold) = 0;
};

struct MenuLink {
    virtual ~MenuLink() = default;
    virtual double linkItemprev() const = 0;
};

struct BattleLink {
    virtual ~BattleLink() = default;
    virtual void linkSetStage(double stage) = 0;
};

struct MonsterSlotLink {
    virtual ~MonsterSlotLink() = default;
    virtual double linkTospare() const = 0;
};

// Live instances of the type named `type` (its descendants included); none
// while no such type is registered.
const std::vector<rt::GameObject*>& instances_named(const char* type);
bool instance_exists_named(const char* type);

// The first live instance of `type` that implements Link; null when there is
// none.
template <class Link>
Link* find_link(const char* type) {
    for (rt::GameObject* o : instances_named(type))
        if (!o->destroyed())
            if (auto* link = dynamic_cast<Link*>(o)) return link;
    return nullptr;
}

}  // namespace qm
