// The title screen of room 2: the title picture with a burst of noise;
// Confirm leads to the file menu.
#pragma once

#include "runtime/object.h"

namespace qm {

class obj_gametitle : public rt::GameObject {
    RT_OBJECT(obj_gametitle, rt::GameObject)
public:
    void onCreate() override;
    void onAlarm(int n) override;
    void onStep() override;
    void onDraw() override;
};

}  // namespace qm
