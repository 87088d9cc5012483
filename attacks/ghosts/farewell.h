// The three ghosts' last turn: they rise and fade, the music fades, and
// the battle fades out to the circus stage.
#pragma once

#include "runtime/object.h"

namespace qm {

class obj_ghostfader : public rt::GameObject {
    RT_OBJECT(obj_ghostfader, rt::GameObject)
public:
    void onCreate() override;
    void onAlarm(int n) override;
};

}  // namespace qm
