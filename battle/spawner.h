// obj_battlespawner stands in room_battle. Each time the room is entered it
// builds the battle of global.battlename in the chapter global.area: the
// background, the four buttons, the menu heart, the box and the controller,
// then the monster slots and extras of the key's row, the music and the
// story flag, and removes itself. The older battles' keys get the older
// controller and monsters instead. A key the chapter does not hold is
// reported and the game goes straight back to global.nextroom.
#pragma once

#include "runtime/object.h"

namespace qm {

struct BattleRow;

class obj_battlespawner : public rt::GameObject {
    RT_OBJECT(obj_battlespawner, rt::GameObject)
public:
    void onCreate() override;

private:
    void apply(const BattleRow& row);
    void startTutorial();
};

}  // namespace qm
