/*
 * Swings the view's port sideways around a resting place. In both objects onCreate records that
 * place and starts an alarm, then alarms 0 and 1 set each other every 5 frames, one for each side.
 * The port is shared by everything on the screen, so obj_shaker puts it back when destroyed or at
 * the room's end, obj_shaker1 at the room's end.
 */
#include "battle/shaker.h"

#include "runtime/api.h"

namespace qm {

namespace {

// The shakes move the view's picture on the screen, so they show even
// where the view already stands at the room's edge.
double port_x() { return rt::engine().view().xport; }
double port_y() { return rt::engine().view().yport; }
void port_set(double x, double y) {
    rt::engine().view().xport = x;
    rt::engine().view().yport = y;
}

}  // namespace

void obj_shaker::onCreate() {
    visible = false;
    for (obj_shaker* other : rt::engine().all<obj_shaker>())
        if (other != this && !other->destroyed()) {
            destroy();
            return;
        }
    shaking_ = true;
    xx = port_x();
    yy = port_y();
    alarm[0] = 1;
}

void obj_shaker::onAlarm(int n) {
    if (n == 0) {
        port_set(xx - shake_speed, yy);
        shake_speed -= 1;
        alarm[1] = 5;
    } else if (n == 1) {
        // With the defaults the offsets run -5, +4, -4; then h is 0 and destroying restores the
        // port.
        if (h > 0 && shake_speed > 0) {
            port_set(xx + shake_speed, yy);
            h -= 1;
            alarm[0] = 5;
        } else {
            destroy();
        }
    }
}

void obj_shaker::onDestroy() {
    // A duplicate leaves onCreate before recording xx and yy; without this test it would move the
    // port to 0, 0.
    if (shaking_) port_set(xx, yy);
}

void obj_shaker::onRoomEnd() {
    if (shaking_) port_set(xx, yy);
}

void obj_shaker1::onCreate() {
    visible = false;
    xx = port_x();
    yy = port_y();
    alarm[1] = 1;
}

void obj_shaker1::onAlarm(int n) {
    port_set(n == 1 ? xx + shake_speed : xx - shake_speed, yy);
    alarm[n == 1 ? 0 : 1] = 5;
}

void obj_shaker1::onRoomEnd() { port_set(xx, yy); }

}  // namespace qm
