/*
 * Finds or creates the picture a monster's attacks move, and gives two of the pictures their own
 * motion, both measured from ystart.
 */
#include "attacks/pictures.h"

#include "battle/bubbles.h"
#include "battle/depths.h"
#include "battle/monster_slot.h"
#include "battle/named.h"
#include "core/helpers.h"
#include "runtime/api.h"

namespace qm {

// A picture that already exists comes back untouched, before the slot is looked at; the sprite and
// the slot's anim_object are set only for a new one.
rt::GameObject* slot_picture(const rt::TypeInfo& type, int slot, const char* sprite) {
    if (rt::GameObject* p = first_named(type.name)) return p;
    obj_monster* m = monster_slot(slot);
    if (!m) return nullptr;
    rt::GameObject* p = create_named(type.name, m->x, m->y);
    if (!p) return nullptr;
    p->sprite_index = spr(sprite);
    m->anim_object = p->id;
    return p;
}

void obj_sadmushroom::onStep() {
    if (y < ystart) return;
    set_vspeed(0);
    gravity = 0;
    // With ystart 200, a fall to 203 ends at 199, so the next step returns early and leaves a new
    // jump alone.
    y = ystart - 1;
}

void obj_blindghost::onStep() {
    phase_ += 3;
    y = ystart + 3 * degcos(phase_);
}

}  // namespace qm
