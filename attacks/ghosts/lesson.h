// The circus battle's first turn: the guide warns about the heat meter
// while the ghosts step aside; a full meter costs nothing while he talks,
// and the turn ends a frame after his last page.
#pragma once

#include "runtime/object.h"

namespace qm {

class obj_zavovohelp_orangesoul : public rt::GameObject {
    RT_OBJECT(obj_zavovohelp_orangesoul, rt::GameObject)
public:
    int blcon = -4;  // the bubble he speaks in
    double xx = 0;   // how far the three pictures stand aside
    void fields(rt::Fields& f) override { f("blcon", blcon)("xx", xx); }
    void onCreate() override;
    void onAlarm(int n) override;

private:
    void placePictures();
};

}  // namespace qm
