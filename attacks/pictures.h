// The monsters' pictures that their attacks drive, and the backgrounds and
// figures of single battles. The slots' set-ups create them by name.
#pragma once

#include "battle/pictures.h"

namespace qm {

// The picture of slot n's monster, made anew at the slot when its set-up
// left none, so that the attacks that drive it always find one; null
// without the slot.
rt::GameObject* slot_picture(const rt::TypeInfo& type, int slot, const char* sprite);

// Never sinks below where it stands: at or below its start it stops, 1 px
// above it.
class obj_sadmushroom : public obj_battlepicture {
    RT_OBJECT(obj_sadmushroom, obj_battlepicture)
public:
    void onStep() override;
};

class obj_gary : public obj_battlepicture {
    RT_OBJECT(obj_gary, obj_battlepicture)
};

class obj_cloudfather : public obj_battlepicture {
    RT_OBJECT(obj_cloudfather, obj_battlepicture)
};

class obj_clouddaughter : public obj_battlepicture {
    RT_OBJECT(obj_clouddaughter, obj_battlepicture)
};

// Bobs 3 px up and down.
class obj_blindghost : public obj_battlepicture {
    RT_OBJECT(obj_blindghost, obj_battlepicture)
public:
    void onStep() override;

private:
    double phase_ = 0;
};

class obj_laptopboy : public obj_battlepicture {
    RT_OBJECT(obj_laptopboy, obj_battlepicture)
};

}  // namespace qm
