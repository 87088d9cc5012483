// Rooms: size, views, backgrounds, tile layers and placed instances, read
// from the text files of data/rooms/, plus creation code given in C++.
//
// Room file format, one statement a line, "#" starts a comment:
//   room NAME                      must come first; the index comes from the room table
//   size W H
//   speed FPS                      frame rate while in the room (default 30)
//   colour R G B                   background clear colour
//   view X Y W H [follow TYPE] [border H V]   shown in the 640 x 480 port
//   background SPRITE [x=.. y=.. tiled=0|1 depth=.. hspeed=.. vspeed=.. alpha=..]
//   fill DEPTH X Y W H R G B       a coloured rectangle on the tile layer DEPTH
//   tile DEPTH SPRITE FRAME X Y [xscale=.. yscale=.. colour=R,G,B alpha=..]
//   wall X Y W H                   an instance of the game's wall type, scaled to the box
//   marker L X Y                   an instance of "obj_marker" + L
//   instance TYPE X Y [key=value ...]   values may be "quoted strings"
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "runtime/types.h"

namespace rt {

struct RoomView {
    bool enabled = false;
    double x = 0, y = 0, w = 320, h = 240;
    double xport = 0, yport = 0, wport = 640, hport = 480;
    std::string follow;  // object type followed, "" for none
    double hborder = 160, vborder = 120;
};

struct RoomBackground {
    int sprite = -1;
    double x = 0, y = 0, hspeed = 0, vspeed = 0, alpha = 1;
    bool tiled = false, visible = true;
    double depth = 1000000;  // drawn behind everything unless a depth is given
};

struct Tile {
    int sprite = -1;  // -1 with `fill` set: a coloured rectangle
    int frame = 0;
    double x = 0, y = 0, w = 0, h = 0;  // w/h: rectangle size for fills
    double xscale = 1, yscale = 1;
    Color color = c_white;
    double alpha = 1;
    bool fill = false;
};

struct TileLayer {
    double depth = 0;
    double xoffset = 0, yoffset = 0;
    bool visible = true;
    std::vector<Tile> tiles;
};

struct PlacedInstance {
    std::string type;
    double x = 0, y = 0;
    std::vector<std::pair<std::string, std::string>> fields;
    int line = 0;  // in the room file, for error messages
};

struct RoomDef {
    int index = -1;
    std::string name;
    int width = 640, height = 480;
    double speed = 30;
    Color color = c_black;
    RoomView view;
    std::vector<RoomBackground> backgrounds;
    std::vector<TileLayer> layers;
    std::vector<PlacedInstance> instances;
    bool persistent = false;
    std::function<void()> creationCode;
    std::string file;  // where it was read from ("" for rooms made in code)
    bool needsFile = false;  // a missing file is an error at start-up
};

class SpriteStore;

struct RoomParseOptions {
    std::string wallType = "obj_wall";      // what "wall" places
    std::string markerPrefix = "obj_marker";  // what "marker" places
    const SpriteStore* sprites = nullptr;     // to resolve sprite names
    // Checks that a type exists; null accepts every type.
    std::function<bool(const std::string&)> typeExists;
};

// Parses one room file's text into `out` (index and creation code are left
// alone). On error returns false and sets `error` to "FILE:LINE: what".
bool parse_room(const std::string& text, const std::string& file, const RoomParseOptions& opt,
                RoomDef& out, std::string& error);

}  // namespace rt
