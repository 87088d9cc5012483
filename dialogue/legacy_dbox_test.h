// obj_dbox_test, a tool for trying out divided boxes: a box from the view's
// (50, 50) to the mouse pointer (kept 64 px inside the room), white on black
// with a border of 3, divided at a quarter of its left and right margins.
#pragma once

#include "runtime/object.h"

namespace qm {

class obj_dbox_test : public rt::GameObject {
    RT_OBJECT(obj_dbox_test, rt::GameObject)
public:
    void onDraw() override;
};

}  // namespace qm
