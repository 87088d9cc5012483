// The monsters' pictures that their attacks drive, and the backgrounds and
// figures of single battles. The slots' set-ups create them by name.
#pragma once

#include "battle/pictures.h"

namespace qm {

class obj_sadmushroom : public obj_battlepicture {
    RT_OBJECT(obj_sadmushroom, obj_battlepicture)
};

class obj_gary : public obj_battlepicture {
    RT_OBJECT(obj_gary, obj_battlepicture)
};

class obj_notepad : public obj_battlepicture {
    RT_OBJECT(obj_notepad, obj_battlepicture)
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

class obj_battleruraze : public obj_battlepicture {
    RT_OBJECT(obj_battleruraze, obj_battlepicture)
};

class obj_battlevudude : public obj_battlepicture {
    RT_OBJECT(obj_battlevudude, obj_battlepicture)
};

class obj_battlesnotch : public obj_battlepicture {
    RT_OBJECT(obj_battlesnotch, obj_battlepicture)
};

// The ghost guide watching the circus battle, with the small bubble that
// nothing writes into; it bobs 0.8 px on a sine that turns 5 degrees a frame.
class obj_battlezavovo : public obj_battlepicture {
    RT_OBJECT(obj_battlezavovo, obj_battlepicture)
public:
    void onCreate() override;
    void onStep() override;

private:
    double angle_ = 0;
};

// The memory game of 西蒙, hidden until its attack shows it.
class obj_simonsays_sequence : public rt::GameObject {
    RT_OBJECT(obj_simonsays_sequence, rt::GameObject)
};

// The minecart battle's background: two rails running to the horizon.
class obj_railway_battlebg : public rt::GameObject {
    RT_OBJECT(obj_railway_battlebg, rt::GameObject)
public:
    void onCreate() override;
    void onDraw() override;

private:
    double travel_ = 0;
};

}  // namespace qm
