// The older timed random encounter, which no room of the game places: after
// a few hundred frames of walking it starts a battle of the older monster
// set, drawn from a pool that grows with flags 450 to 454.
#pragma once

#include <string>
#include <vector>

#include "runtime/object.h"

namespace qm {

class enc_random : public rt::GameObject {
    RT_OBJECT(enc_random, rt::GameObject)
public:
    double counter = 0, limit = 0, counting = 1;
    void fields(rt::Fields& f) override { f("counter", counter)("limit", limit)("counting", counting); }

    void onCreate() override;
    void onStep() override;

    // The keys that flags 450 to 454 have opened, in order.
    static std::vector<std::string> pool();

private:
    void drawLimit();
    bool playerFree() const;
};

}  // namespace qm
