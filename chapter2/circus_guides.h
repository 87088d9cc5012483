// The guide as the circus scenes move him: one actor a room (obj_zavovo_4
// at the circus entrance, obj_zavovo_5 in the first tent, obj_zavovo_6
// behind the tents), placed by the room and moved only by its scene. Those
// who walk off are also gone once out of the room, so that no walk of his
// can hold a scene for ever.
#pragma once

#include "chapter2/guide.h"

namespace qm {

// The arrival: facing the tent, he walks up into its entrance.
class obj_zavovo_4 : public GuideActor {
    RT_OBJECT(obj_zavovo_4, GuideActor)
public:
    void onCreate() override;
    void onOutsideRoom() override { destroy(); }
};

// The first tent: he walks to his place and turns to watch the games.
class obj_zavovo_5 : public GuideActor {
    RT_OBJECT(obj_zavovo_5, GuideActor)
public:
    double walking = 0;  // 1 while on his way to his place
    void onCreate() override;
    void fields(rt::Fields& f) override;
    void onEndStep() override;
    void onPathEnd() override;
    void onOutsideRoom() override { destroy(); }
    // Walks path_zavovo_3 from where he stands.
    void walkToPlace();
    // Stands at his place at once, facing the games.
    void standAtPlace();
};

// Behind the tents: `fade` 1 fades him away, slowly, and ends him.
class obj_zavovo_6 : public GuideActor {
    RT_OBJECT(obj_zavovo_6, GuideActor)
public:
    void onCreate() override;

protected:
    void fadeStep() override;
};

}  // namespace qm
