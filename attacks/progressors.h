// The progress keepers of the two ghost battles. The controller asks them
// for each monsters' turn (user event 1): the circus battle runs
// "atk_rurazevudude_" 1 to 9 in order, then one of 2 to 9 at random; the
// three-ghost battle runs "atk_zavovo_" the same way.
#pragma once

#include <string>

#include "runtime/object.h"

namespace qm {

class ghost_progressor : public rt::GameObject {
    RT_OBJECT(ghost_progressor, rt::GameObject)
public:
    double turns = 0;  // monsters' turns run so far
    void onCreate() override;
    void onUserEvent(int n) override;

protected:
    virtual std::string prefix() const = 0;
};

class obj_rurazevudude_actingprogressor : public ghost_progressor {
    RT_OBJECT(obj_rurazevudude_actingprogressor, ghost_progressor)
protected:
    std::string prefix() const override { return "atk_rurazevudude_"; }
};

class obj_zavovo_actingprogressor : public ghost_progressor {
    RT_OBJECT(obj_zavovo_actingprogressor, ghost_progressor)
protected:
    std::string prefix() const override { return "atk_zavovo_"; }
};

}  // namespace qm
