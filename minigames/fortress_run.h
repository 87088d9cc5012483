// A run of Fortress Climb: the controller that keeps the camera on the soul,
// scores the height, counts the time, pauses and shows the win panel, and
// the flag at the top of the tower.
#pragma once

#include "runtime/object.h"

namespace qm {

class obj_perm : public rt::GameObject {
    RT_OBJECT(obj_perm, rt::GameObject)
public:
    double won = 0, timer = 0, heightscore = 0, fnt = 2, game_speed = 1, show_won = 0, selected = 0;

    void onCreate() override;
    void onStep() override;
    void onRoomEnd() override;
    void onDraw() override;
    void onDrawGui() override;
    void fields(rt::Fields& f) override;

    // "Timer:#HH:MM:SS.FF" for a count of frames.
    static std::string timerText(double frames);
    // The score of a view top: 0 at the room's bottom, 1000 at its top.
    static double scoreAt(double viewTop);

private:
    void followSoul();
    void pausePanel();
    void winPanel();
    void leave();
};

// The flag at the top: its first touch wins the run.
class obj_win_flag : public rt::GameObject {
    RT_OBJECT(obj_win_flag, rt::GameObject)
public:
    double won = 0;
    void onCreate() override;
    std::span<const rt::TypeInfo* const> collisionTypes() const override;
    void onCollision(rt::GameObject& other) override;
    void onAlarm(int n) override;
    void fields(rt::Fields& f) override { f("won", won); }
};

// The climb moves (soul, movers, gears) while no run is paused; true when
// no run controller is in the room.
bool fc_running();
double fc_game_speed();

}  // namespace qm
