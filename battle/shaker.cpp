#include "battle/shaker.h"

#include "runtime/api.h"

namespace qm {

void obj_shaker::onCreate() {
    visible = false;
    for (obj_shaker* other : rt::engine().all<obj_shaker>())
        if (other != this && !other->destroyed()) {
            destroy();
            return;
        }
    shaking_ = true;
    xx = rt::view_xview();
    yy = rt::view_yview();
    alarm[0] = 1;
}

void obj_shaker::onAlarm(int n) {
    if (n == 0) {
        rt::view_set(xx - shake_speed, yy);
        shake_speed -= 1;
        alarm[1] = 5;
    } else if (n == 1) {
        if (h > 0 && shake_speed > 0) {
            rt::view_set(xx + shake_speed, yy);
            h -= 1;
            alarm[0] = 5;
        } else {
            destroy();
        }
    }
}

void obj_shaker::onDestroy() {
    if (shaking_) rt::view_set(xx, yy);
}

void obj_shaker::onRoomEnd() {
    if (shaking_) rt::view_set(xx, yy);
}

void obj_shaker1::onCreate() {
    visible = false;
    xx = rt::view_xview();
    yy = rt::view_yview();
    alarm[1] = 1;
}

void obj_shaker1::onAlarm(int n) {
    rt::view_set(n == 1 ? xx + shake_speed : xx - shake_speed, yy);
    alarm[n == 1 ? 0 : 1] = 5;
}

void obj_shaker1::onRoomEnd() { rt::view_set(xx, yy); }

}  // namespace qm
