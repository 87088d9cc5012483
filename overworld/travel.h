// Room travel: the doors, the arrival markers and the exit step that doors,
// ladders and the elevator door share.
//
// A room's creation code sets the exits global.nextroomA..D and X; a door
// (or ladder) of letter L fades out to nextroomL and leaves L in
// global.nextpos, and the next room's player stands on that room's first
// marker of letter L.
#pragma once

#include <string>
#include <string_view>

#include "overworld/solids.h"
#include "runtime/object.h"

namespace qm {

// An exit the player walks into. An area: fields index (the exit letter),
// width and height.
class obj_door : public rt::GameObject {
    RT_OBJECT(obj_door, rt::GameObject)
public:
    std::string index = "A";
    double fademusic = 0;
    int mfadeout = -1, mfadein = -1;  // sounds handed to the fade; no room sets them
    void onCreate() override;
    void fields(rt::Fields& f) override;
};

// Arrival points, one type a letter; a room file's "marker L X Y".
class obj_marker : public rt::GameObject {
    RT_OBJECT(obj_marker, rt::GameObject)
public:
    void onCreate() override;
};
class obj_markerA : public obj_marker {
    RT_OBJECT(obj_markerA, obj_marker)
};
class obj_markerB : public obj_marker {
    RT_OBJECT(obj_markerB, obj_marker)
};
class obj_markerC : public obj_marker {
    RT_OBJECT(obj_markerC, obj_marker)
};
class obj_markerD : public obj_marker {
    RT_OBJECT(obj_markerD, obj_marker)
};
class obj_markerX : public obj_marker {
    RT_OBJECT(obj_markerX, obj_marker)
};

// One of the exit letters "A" to "D" and "X".
bool is_exit_letter(std::string_view s);

// The fields of an exit the player uses (doors, ladders, the elevator door):
// its letter, the music it hands to the fade, and its area.
template <class Exit>
void exit_fields(rt::Fields& f, Exit& o) {
    f("index", o.index, is_exit_letter)("fademusic", o.fademusic)("mfadeout", o.mfadeout)("mfadein", o.mfadein);
    area_fields(f, o);
}

// The room index of exit `letter`; -1 for a string that is no exit letter.
double exit_room(std::string_view letter);

// The exit step: unless a fade-out already runs, fades out at 0.1 to the
// room of `letter` with the given music options and sets nextpos to it.
// Nothing for a string that is no exit letter.
void take_exit(const std::string& letter, double fademusic, int mfadeout, int mfadein);

// The first instance of "obj_marker" + letter in the room; null when there is none.
rt::GameObject* find_marker(std::string_view letter);

}  // namespace qm
