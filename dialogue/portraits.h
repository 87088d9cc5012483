// The talking portraits beside a text box. The scene that opens the box
// creates one per character at the box's left end; each shows itself while
// global.facechoice names its character, takes its expression from
// global.faceemotion, moves its mouth while the page types (writer's halt
// 0) and rests on frame 0 at a page end, and destroys itself at its first
// step without a writer. obj_face_zavovotalk has no picture: it gives the
// ghost guide his voice and starts his lines where a box without portrait
// starts them.
#pragma once

#include <string>

#include "runtime/object.h"

namespace qm {

class OBJ_WRITER;

class par_portrait : public rt::GameObject {
    RT_OBJECT(par_portrait, rt::GameObject)
public:
    void onCreate() override;
    void onStep() override;
    void onAnimationEnd() override;

protected:
    // The global.facechoice that shows it; -1 for a portrait always shown.
    virtual double speaker() const = 0;
    virtual const char* ownPicture() const { return nullptr; }
    virtual void pickPicture() {}
    // The voice it gives the writer while shown, -1 none.
    virtual double voice() const { return -1; }
    virtual bool hasMouth() const { return true; }
    void moveMouth(OBJ_WRITER& w);
    void showBySpeaker();
    // The picture of expression global.faceemotion from `pictures`; a number
    // outside the list keeps the current one.
    template <size_t N>
    void pickExpression(const char* const (&pictures)[N]);
    // The picture named `prefix` + global.faceemotion; none when no such
    // picture exists.
    void pickNamedExpression(const char* prefix);
};

class obj_face_kestrintalk : public par_portrait {
    RT_OBJECT(obj_face_kestrintalk, par_portrait)
protected:
    const char* ownPicture() const override { return "spr_face_kestrin"; }
    double speaker() const override;
    void pickPicture() override;
};

class obj_face_varerotalk : public par_portrait {
    RT_OBJECT(obj_face_varerotalk, par_portrait)
protected:
    const char* ownPicture() const override { return "spr_face_vareronormal"; }
    double speaker() const override { return 2; }
    void pickPicture() override;
};

class obj_face_scarttalk : public par_portrait {
    RT_OBJECT(obj_face_scarttalk, par_portrait)
protected:
    const char* ownPicture() const override { return "spr_face_scart"; }
    double speaker() const override { return 3; }
};

class obj_face_rurazetalk : public par_portrait {
    RT_OBJECT(obj_face_rurazetalk, par_portrait)
protected:
    const char* ownPicture() const override { return "spr_face_ruraze"; }
    double speaker() const override { return 5; }
    double voice() const override { return 93; }
};

class obj_face_vududetalk : public par_portrait {
    RT_OBJECT(obj_face_vududetalk, par_portrait)
protected:
    const char* ownPicture() const override { return "spr_face_vudude"; }
    double speaker() const override { return 6; }
    double voice() const override { return 94; }
};

class obj_face_raytalk : public par_portrait {
    RT_OBJECT(obj_face_raytalk, par_portrait)
protected:
    const char* ownPicture() const override { return "spr_face_ray"; }
    double speaker() const override { return 8; }
};

class obj_face_bramkintalk : public par_portrait {
    RT_OBJECT(obj_face_bramkintalk, par_portrait)
protected:
    const char* ownPicture() const override { return "spr_face_bramkin"; }
    double speaker() const override { return -1; }
};

// Wenk has no mouth of his own; his picture goes by expression.
class obj_wenkface : public par_portrait {
    RT_OBJECT(obj_wenkface, par_portrait)
public:
    void onStep() override;

protected:
    double speaker() const override { return 0; }
    void pickPicture() override;
    bool hasMouth() const override { return false; }
};

// Dorrick's mouth follows whether he was shown the step before.
class obj_dorrface : public par_portrait {
    RT_OBJECT(obj_dorrface, par_portrait)
public:
    void onCreate() override;
    void onStep() override;

protected:
    double speaker() const override { return 1; }
    void pickPicture() override;
    bool hasMouth() const override { return false; }
};

class obj_face_zavovotalk : public rt::GameObject {
    RT_OBJECT(obj_face_zavovotalk, rt::GameObject)
public:
    void onCreate() override;
    void onStep() override;
    double moved = 0;
    void fields(rt::Fields& f) override { f("moved", moved); }
};

}  // namespace qm
