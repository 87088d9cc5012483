// The per-frame draw list. Every draw call of every event appends one
// command; the platform rasterises the list after the frame (or not at all in
// headless runs without a screenshot). Tests read the list directly.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "runtime/types.h"

namespace rt {

enum class Space : uint8_t { World, Gui };           // World goes through the view
enum class Blend : uint8_t { Normal, Add, Subtract };  // Subtract also removes alpha
enum class HAlign : uint8_t { Left, Center, Right };
enum class VAlign : uint8_t { Top, Middle, Bottom };

struct DrawSprite {
    int sprite = -1;
    int frame = 0;
    double x = 0, y = 0;
    double xscale = 1, yscale = 1, angle = 0;
    Color color = c_white;
    double alpha = 1;
    // Part of the frame, in frame pixels; w < 0 means the whole frame.
    // A part is drawn with its top-left at (x, y), ignoring the origin.
    int left = 0, top = 0, w = -1, h = -1;
};

struct DrawText {
    int font = 0;
    double x = 0, y = 0;
    std::string text;  // UTF-8; "#" starts a new line unless `literal`
    HAlign halign = HAlign::Left;
    VAlign valign = VAlign::Top;
    Color color = c_white;
    double alpha = 1;
    double xscale = 1, yscale = 1, angle = 0;
    bool literal = false;  // one character drawn as given, "#" included
};

struct DrawRect {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // inclusive corners, as the game gives them
    Color color = c_white;
    double alpha = 1;
    bool outline = false;
    double rx = 0, ry = 0;  // corner radii; 0 is a plain rectangle
};

struct DrawLine {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    double width = 1;
    Color color = c_white;
    double alpha = 1;
};

struct DrawCircle {
    double x = 0, y = 0, r = 1;
    Color color = c_white;
    double alpha = 1;
    bool outline = false;
};

struct DrawTriangle {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0;
    Color color = c_white;
    double alpha = 1;
};

struct DrawSurface {
    int surface = -1;
    double x = 0, y = 0, xscale = 1, yscale = 1, angle = 0;
    Color color = c_white;
    double alpha = 1;
};

struct SurfaceTarget { int surface = -1; };  // -1 returns to the screen
struct SurfaceClear { Color color = c_black; double alpha = 1; };
struct SurfaceFree { int surface = -1; };
struct SetBlend { Blend blend = Blend::Normal; };

using DrawOp = std::variant<DrawSprite, DrawText, DrawRect, DrawLine, DrawCircle, DrawTriangle,
                            DrawSurface, SurfaceTarget, SurfaceClear, SurfaceFree, SetBlend>;

struct DrawCommand {
    Space space = Space::World;
    DrawOp op;
};

// The view of the frame as the renderer needs it: what part of the room is
// shown, scaled into the 640 x 480 port.
struct ViewTransform {
    double xview = 0, yview = 0, wview = 640, hview = 480;
    double xport = 0, yport = 0, wport = 640, hport = 480;
    double angle = 0;
};

struct Surface {
    int w = 0, h = 0;
    bool alive = false;
};

class DrawList {
public:
    std::vector<DrawCommand> commands;
    ViewTransform view;
    Color background = c_black;

    // Surfaces live as long as the game keeps them; their pixels live in the
    // renderer.
    std::vector<Surface> surfaces;

    void clear() { commands.clear(); }
    void push(Space space, DrawOp op) { commands.push_back({space, std::move(op)}); }
};

}  // namespace rt
