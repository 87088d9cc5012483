// The save point: an invisible spot where the player saves. Confirm on it
// opens the room's save text (message 15); the text box's save mark turns
// the point into its prompt, "保存" or "返回", over the slot's summary;
// saving shows the new summary in yellow until the next Confirm.
#pragma once

#include <string>

#include "runtime/object.h"

namespace qm {

class obj_flowerbed_save : public rt::GameObject {
    RT_OBJECT(obj_flowerbed_save, rt::GameObject)
public:
    double saving = 0;    // 0 idle, 1 prompt, 2 saved; the text box sets 1 at its save mark
    double selected = 1;  // 1 "保存", 2 "返回"; kept between prompts
    double msc = 15, typer = 5;
    double lastsavedminutes = 0, lastsavedseconds = 0;  // the time the prompt shows
    std::string roomname;
    double gonnasave = 0;  // 1 while its own text is open
    double savefailed = 0;  // 1 after a save that could not be written, until the prompt closes
    void fields(rt::Fields& f) override {
        f("saving", saving)("selected", selected)("msc", msc)("typer", typer);
        f("lastsavedminutes", lastsavedminutes)("lastsavedseconds", lastsavedseconds)("roomname", roomname);
        f("gonnasave", gonnasave)("savefailed", savefailed);
    }

    void onCreate() override;
    void onStep() override;
    void onDraw() override {}
    void onDrawEnd() override;

private:
    void idle();
    void prompt();
    void saved();
};

}  // namespace qm
