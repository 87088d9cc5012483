// The pictures every battle has: the background and the four menu buttons.
// A button shows its second image while the menu heart touches it.
#pragma once

#include "runtime/object.h"

namespace qm {

class obj_battlebg : public rt::GameObject {
    RT_OBJECT(obj_battlebg, rt::GameObject)
public:
    void onCreate() override;
};

// The background of two boss battles, drawn over the whole room.
class obj_battlebossbg : public rt::GameObject {
    RT_OBJECT(obj_battlebossbg, rt::GameObject)
public:
    void onCreate() override;
};

class par_battlebutton : public rt::GameObject {
    RT_OBJECT(par_battlebutton, rt::GameObject)
public:
    void onCreate() override;
    void onStep() override;

protected:
    virtual const char* spriteName() const = 0;
};

class obj_ftbutton : public par_battlebutton {
    RT_OBJECT(obj_ftbutton, par_battlebutton)
    const char* spriteName() const override { return "spr_fightbt"; }
};

class obj_atbutton : public par_battlebutton {
    RT_OBJECT(obj_atbutton, par_battlebutton)
    const char* spriteName() const override { return "spr_actbt"; }
};

class obj_itmbutton : public par_battlebutton {
    RT_OBJECT(obj_itmbutton, par_battlebutton)
    const char* spriteName() const override { return "spr_itembt"; }
};

class obj_mercbutton : public par_battlebutton {
    RT_OBJECT(obj_mercbutton, par_battlebutton)
    const char* spriteName() const override { return "spr_mercybt"; }
};

}  // namespace qm
