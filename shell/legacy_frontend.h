// The older front end: an earlier, silent copy of the file menu, and the
// load screen of the older game's single save.
#pragma once

#include "runtime/object.h"
#include "shell/newmenu.h"

namespace qm {

// The file menu as it was before it had music: the same states, keys,
// texts and file operations, older frames and font, a red heart, no credit.
class obj_newmenuba : public obj_newmenu {
    RT_OBJECT(obj_newmenuba, obj_newmenu)
protected:
    Version version() const override { return {false, "spr_menuframe_old", "fnt_maintext", rt::c_red, false}; }
};

// The old single save's load screen: Left and Right choose "继续" or
// "Reset"; Confirm loads the save, or deletes it and fades to white.
class obj_loadmenu : public rt::GameObject {
    RT_OBJECT(obj_loadmenu, rt::GameObject)
public:
    double choice = 0;  // 0 "继续", 1 "Reset"
    void fields(rt::Fields& f) override { f("choice", choice); }

    void onCreate() override;
    void onStep() override;
    void onDraw() override;
};

}  // namespace qm
