// Instances. Every object type of the game is a class derived from
// GameObject; a parent type is a base class, so "every instance of par_solid"
// is a type test. Each class names itself with RT_OBJECT(Name, Base).
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "runtime/fields.h"
#include "runtime/paths.h"
#include "runtime/types.h"

namespace rt {

struct TypeInfo {
    const char* name;
    const TypeInfo* parent;
    bool isA(const TypeInfo& t) const {
        for (const TypeInfo* p = this; p; p = p->parent)
            if (p == &t) return true;
        return false;
    }
};

#define RT_OBJECT(Name, Base)                                         \
public:                                                               \
    static const ::rt::TypeInfo& staticType() {                       \
        static const ::rt::TypeInfo t{#Name, &Base::staticType()};    \
        return t;                                                     \
    }                                                                 \
    const ::rt::TypeInfo& type() const override { return staticType(); }

constexpr int kAlarms = 12;
constexpr int noone = -4;

class GameObject {
public:
    virtual ~GameObject() = default;
    static const TypeInfo& staticType() {
        static const TypeInfo t{"GameObject", nullptr};
        return t;
    }
    virtual const TypeInfo& type() const { return staticType(); }
    const char* typeName() const { return type().name; }
    template <class T>
    bool is() const { return type().isA(T::staticType()); }

    // Events, in the order the frame runs them (see world.h).
    virtual void onCreate() {}
    virtual void onGameStart() {}
    virtual void onRoomStart() {}
    virtual void onBeginStep() {}
    virtual void onAlarm(int /*n*/) {}
    virtual void onKeyPress(int /*key*/) {}  // once per key that went down this frame
    virtual void onStep() {}
    virtual void onPathEnd() {}  // in the motion, each time its path reaches an end
    virtual void onCollision(GameObject& /*other*/) {}  // with the types of collisionTypes()
    virtual void onOutsideRoom() {}
    virtual void onEndStep() {}
    virtual void onAnimationEnd() {}
    virtual void onDraw();  // draws the sprite unless overridden
    virtual void onDrawEnd() {}
    virtual void onDrawGui() {}
    virtual void onUserEvent(int /*n*/) {}
    virtual void onRoomEnd() {}
    virtual void onGameEnd() {}
    virtual void onDestroy() {}

    // The types whose overlap raises onCollision after the frame's motion.
    virtual std::span<const TypeInfo* const> collisionTypes() const { return {}; }
    // Wants onKeyPress (only a few objects do).
    virtual bool wantsKeys() const { return false; }

    // The type's own named fields, declared once (see runtime/fields.h):
    // they take the room files' creation fields and fill the dump.
    virtual void fields(Fields& /*f*/) {}
    // A creation field given by a room file ("key=value"); false when the
    // type has no such field or the value does not fit.
    bool setField(std::string_view key, std::string_view value);
    // The declared fields and the alarms that are set, for the dump.
    nlohmann::json fieldsJson() const;

    // Identity and life.
    int id = 0;
    bool persistent = false;
    bool destroyed() const { return destroyed_; }
    void destroy();  // runs onDestroy and stops counting at once

    // Position and motion.
    double x = 0, y = 0, xprevious = 0, yprevious = 0, xstart = 0, ystart = 0;
    double hspeed() const { return hspeed_; }
    double vspeed() const { return vspeed_; }
    double speed() const { return speed_; }
    double direction() const { return direction_; }
    void set_hspeed(double h);
    void set_vspeed(double v);
    void set_speed(double s);
    void set_direction(double d);
    void motion_set(double dir, double spd);
    void move_towards_point(double tx, double ty, double spd);
    double gravity = 0, gravity_direction = 270, friction = 0;
    bool solid = false;

    // Paths.
    void path_start(int path, double speed, PathEnd end, bool absolute);
    void path_end();
    int path_index = -1;
    double path_position = 0, path_speed = 0;
    PathEnd path_endaction = PathEnd::Stop;
    double path_xoff = 0, path_yoff = 0;

    // Look.
    int sprite_index = -1;
    int mask_index = -1;  // -1: the sprite's own mask
    double image_index = 0, image_speed = 1;
    double image_xscale = 1, image_yscale = 1, image_angle = 0;
    Color image_blend = c_white;
    double image_alpha = 1;
    double depth = 0;
    bool visible = true;
    int image_number() const;
    double sprite_width() const;   // scaled
    double sprite_height() const;
    int sprite_xoffset() const;
    int sprite_yoffset() const;

    // Collision box in room pixels from the mask, scale and angle.
    Box bbox() const;
    Box bboxAt(double px, double py) const;
    double bbox_left() const { return bbox().left; }
    double bbox_top() const { return bbox().top; }
    double bbox_right() const { return bbox().right; }
    double bbox_bottom() const { return bbox().bottom; }

    std::array<int, kAlarms> alarm{};

    void draw_self() const;
    long creationOrder() const { return order_; }

protected:
    GameObject();

private:
    friend class Engine;
    void syncFromComponents();
    void syncFromPolar();
    double hspeed_ = 0, vspeed_ = 0, speed_ = 0, direction_ = 0;
    bool destroyed_ = false;
    long order_ = 0;  // creation order, for deterministic loops
};

}  // namespace rt
