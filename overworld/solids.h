// What the player bumps into and walks over: the wall parent par_solid, the
// room files' walls, the story walls that scenes remove, the diagonal corner
// pieces, ice and spider webs.
//
// Walls, story walls, corner pieces and ice are areas of any size: they take
// the fields width and height, and their collision box is exactly that
// rectangle from (x, y).
#pragma once

#include <utility>
#include <vector>

#include "runtime/object.h"

namespace qm {

class par_solid : public rt::GameObject {
    RT_OBJECT(par_solid, rt::GameObject)
};

// A wall of the room file ("wall X Y W H"): a block of rock, drawn behind
// everything that stands in the room; one placed with visible=0 is not drawn.
class obj_wall : public par_solid {
    RT_OBJECT(obj_wall, par_solid)
public:
    void onCreate() override;
    void fields(rt::Fields& f) override;
    void onDraw() override;

private:
    // The parts of the lower edge with no rock below: there the wall shows
    // its face. Found at the first draw (walls do not move).
    std::vector<std::pair<double, double>> faces_;
    bool facesFound_ = false;
    void findFaces();
};

// An invisible wall that holds the player back until a scene or a solved
// puzzle removes it.
class obj_plotwall : public obj_wall {
    RT_OBJECT(obj_plotwall, obj_wall)
public:
    void onCreate() override;
};

// Diagonal corner pieces (upper left, upper right, lower left, lower right).
// They are no walls: the player walks on along a blocked axis and they shift
// it 3 px sideways, which makes a 45-degree slide along a sloped wall.
class obj_corner : public rt::GameObject {
    RT_OBJECT(obj_corner, rt::GameObject)
public:
    void onCreate() override;
    void fields(rt::Fields& f) override;
    void onDraw() override;

protected:
    virtual bool upper() const = 0;
    virtual bool leftSide() const = 0;
};
class obj_sul : public obj_corner {
    RT_OBJECT(obj_sul, obj_corner)
    bool upper() const override { return true; }
    bool leftSide() const override { return true; }
};
class obj_sur : public obj_corner {
    RT_OBJECT(obj_sur, obj_corner)
    bool upper() const override { return true; }
    bool leftSide() const override { return false; }
};
class obj_sdl : public obj_corner {
    RT_OBJECT(obj_sdl, obj_corner)
    bool upper() const override { return false; }
    bool leftSide() const override { return true; }
};
class obj_sdr : public obj_corner {
    RT_OBJECT(obj_sdr, obj_corner)
    bool upper() const override { return false; }
    bool leftSide() const override { return false; }
};

// Ice floor: a player who steps onto it slides on in the way it faces.
class obj_ice : public rt::GameObject {
    RT_OBJECT(obj_ice, rt::GameObject)
public:
    void onCreate() override;
    void fields(rt::Fields& f) override;
    void onStep() override;
    void onDraw() override;
};

// A spider web: the player walks 1.5 px slower while in one.
class obj_spiderweb : public rt::GameObject {
    RT_OBJECT(obj_spiderweb, rt::GameObject)
public:
    void onCreate() override;
    void onStep() override;
    // A player who leaves the room from inside a web must not stay slow.
    void onRoomEnd() override;
};

// The fields width and height of an area: its scale, which must be positive.
void area_fields(rt::Fields& f, rt::GameObject& o);

}  // namespace qm
