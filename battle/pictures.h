// obj_battlepicture: the plain animated picture of a monster that has no
// picture type of its own; its slot gives it the sprite.
#pragma once

#include "runtime/object.h"

namespace qm {

class obj_battlepicture : public rt::GameObject {
    RT_OBJECT(obj_battlepicture, rt::GameObject)
public:
    void onCreate() override;
};

}  // namespace qm
