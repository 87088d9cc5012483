// The file menu of room_intromenu: three save slots with Start, Continue,
// Copy and Erase. Each used slot has its menu song, chosen by the
// characters met in it; the song of the slot under the cursor is heard.
// The cursor moves with the arrow keys themselves; Confirm and Cancel are
// the logical actions, and a press that one state acted on is used up for
// the rest of the frame.
#pragma once

#include <array>
#include <string>

#include "runtime/object.h"
#include "runtime/types.h"
#include "shell/slot_summary.h"

namespace qm {

class obj_newmenu : public rt::GameObject {
    RT_OBJECT(obj_newmenu, rt::GameObject)
public:
    std::string state = "Selection";
    double selected = 0;
    double slot = 0;
    double copy_to = 0;
    std::string selection_text = "请选择一份档案。";
    double soul_x = 65, soul_y = 70, soul_xx = 65, soul_yy = 70;
    std::array<int, 3> currentsong{-1, -1, -1};  // plain songs, by slot
    std::array<int, 3> reverbsong{-1, -1, -1};
    void fields(rt::Fields& f) override {
        f("state", state)("selected", selected)("slot", slot)("copy_to", copy_to)("selection_text", selection_text);
        f("soul_x", soul_x)("soul_y", soul_y)("soul_xx", soul_xx)("soul_yy", soul_yy);
        f("currentsong", currentsong)("reverbsong", reverbsong);
    }

    void onCreate() override;
    void onStep() override;
    void onDraw() override;
    void onRoomEnd() override;

    const SlotSummary& summary(int i) const { return slots_[size_t(i)]; }

protected:
    // What an older copy of the menu draws and plays differently.
    struct Version {
        bool music;
        const char* litFrame;
        const char* font;
        rt::Color heart;
        bool credit;
    };
    virtual Version version() const { return {true, "spr_menuframe_lit", "fnt_plain", rt::c_white, true}; }

private:
    enum class Arrow { None, Up, Down, Left, Right };
    struct Presses {
        Arrow arrow;
        bool confirm, cancel;
    };
    Presses readInput() const;
    void selection(const Presses& in);
    void slotOpen(const Presses& in);
    void copySource(const Presses& in);
    void copyTarget(const Presses& in);
    void copyOverwrite(const Presses& in);
    void eraseChoose(const Presses& in);
    void eraseAsk(const Presses& in);
    void eraseConfirm(const Presses& in);

    bool upDownOverSlots(Arrow a);
    bool leftRight(Arrow a);
    void back(const char* prompt, double cursor);
    void startSongs(int i);
    void stopSongs(int i);
    void musicFollowsCursor();
    void openSong(int i, bool open);
    void continueOrStart();
    void copySlot(int from, int to);
    void eraseSlot(int i);
    void refresh();

    void heartTarget();
    void drawSlot(int i);

    std::array<SlotSummary, 3> slots_;
};

}  // namespace qm
