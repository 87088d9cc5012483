// Laser barriers and the red ground switch. A lit laser does no harm: the
// player who walks into one is sent back to the room's reset point with a
// hurt sound. Each laser belongs to one of three colour channels (1 is the
// blue one); levers and switches light or darken a whole channel.
//
// Lasers are areas (fields width and height) drawn as beams across them,
// horizontal when wider than tall.
#pragma once


#include "runtime/object.h"

namespace qm {

class obj_lasers : public rt::GameObject {
    RT_OBJECT(obj_lasers, rt::GameObject)
public:
    double index = 0;  // colour channel 0, 1 or 2
    double on = 0;     // 1: lit

    void onCreate() override;
    void fields(rt::Fields& f) override;
    void onStep() override;
    void onDraw() override;

private:
    void sendBack() const;
    void channelRules();
};

// Lights or darkens every laser of one channel; toggles them with `lit` < 0.
void lasers_set(double channel, int lit);

// Steps on it light the channel-2 lasers for two seconds, to the timer tune.
class obj_red_groundswitch : public rt::GameObject {
    RT_OBJECT(obj_red_groundswitch, rt::GameObject)
public:
    double on = 0;  // 1 while its lasers are lit
    void fields(rt::Fields& f) override { f("on", on); }

    void onCreate() override;
    void onStep() override;
    void onAlarm(int n) override;
    void onRoomEnd() override;
};

}  // namespace qm
