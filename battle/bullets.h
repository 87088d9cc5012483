// The parent types of attack objects. The group an object belongs to decides
// what the soul's own collision does with it and what the end of the
// monsters' turn does with it:
//   par_attack             hurts when opaque and is removed; removed at the turn end
//   par_attack_nondestroy  hurts and stays; told by user event 15 at the turn end
//   par_hazardline(_vert)  hurt and stay; removed at the turn end
//   par_attack_fake        harmless; removed at the turn end
//   par_platform           what the soul stands on in the platform mode
#pragma once

#include "runtime/object.h"

namespace qm {

class par_attack : public rt::GameObject {
    RT_OBJECT(par_attack, rt::GameObject)
public:
    // User event 15: the box goes home and every par_attack is removed.
    void onUserEvent(int n) override;

    // How the soul's touch treats this bullet. Most bullets hurt only while
    // fully opaque and are removed by the hit; a few kinds differ.
    virtual bool opacityTested() const { return true; }
    virtual bool harmless() const { return false; }
    virtual bool removedOnHit() const { return true; }
};

class par_attack_nondestroy : public rt::GameObject {
    RT_OBJECT(par_attack_nondestroy, rt::GameObject)
};

class par_hazardline : public rt::GameObject {
    RT_OBJECT(par_hazardline, rt::GameObject)
};

class par_hazardline_vert : public rt::GameObject {
    RT_OBJECT(par_hazardline_vert, rt::GameObject)
};

class par_attack_fake : public rt::GameObject {
    RT_OBJECT(par_attack_fake, rt::GameObject)
};

class par_platform : public rt::GameObject {
    RT_OBJECT(par_platform, rt::GameObject)
};

}  // namespace qm
