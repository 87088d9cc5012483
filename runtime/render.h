// The software rasteriser: renders a frame's DrawList into an RGBA Image.
// Pure C++; the SDL window presents its output and the headless run saves it
// as a screenshot.
//
// Coordinates and pixels
//   The canvas is normally 640 x 480; a canvas of another size gets the same
//   picture scaled (Gui space is always 640 x 480 "screen pixels").
//   World commands drawn to the screen go through the view: the view rectangle
//   (xview, yview, wview, hview) maps onto the port (xport, yport, wport,
//   hport) and is clipped to the port (a view angle turns the shown world
//   counter-clockwise around the view's centre); an overworld room's
//   320 x 240 view thus draws at x2, rendered directly at port resolution (a
//   sprite or text at scale 0.5 keeps its full detail). Gui commands are in
//   screen pixels. While a surface is the target, coordinates are surface
//   pixels for both spaces.
//   Pixel (i, j) is the square [i, i+1) x [j, j+1); a pixel is covered when
//   its centre is inside the drawn shape, and images are sampled nearest
//   neighbour at the pixel centre (pixel art stays sharp).
//
// Shapes
//   Sprites: the frame's origin goes to (x, y); scale (negative mirrors), then
//     rotation by `angle` degrees counter-clockwise around the origin. A part
//     (w >= 0) puts the part's top-left at (x, y). Colour multiplies, alpha
//     scales the pixels' alpha. Frames wrap around the frame count.
//   Text: lines split at "#" and "\n" (not for `literal`); every line is
//     aligned on its own (halign), the block by its height (valign); the pen
//     moves by the font's advance; the line height is the font's. Scale and
//     angle act around (x, y).
//   Rectangles: corners are inclusive, so (x1, y1, x2, y2) covers the pixels
//     x1..x2, y1..y2; an outline is one unit wide inside that area; rounded
//     corners use the radii rx, ry.
//   Lines, circles and triangles are placed on pixel centres: a line of width
//     w from (x1, y1) to (x2, y2) is a band w wide with square ends reaching
//     w/2 beyond each end point; a circle of radius r around (x, y) covers the
//     pixels whose centre lies within r + 1/2 of the centre of pixel (x, y); an
//     outline circle is the one-unit ring at its edge.
//   Surfaces: created on first use (set as target, cleared or drawn) at the
//     size of the DrawList's Surface, transparent black; resized (and cleared)
//     when that size changes; freed by SurfaceFree or when the list marks them
//     dead. Drawn like a sprite with its origin at the top-left.
//
// Blending (straight alpha; the screen stays opaque)
//   Normal:   source over destination.
//   Add:      colour * alpha is added to the destination colour.
//   Subtract: colour * alpha is subtracted from the destination colour, and
//             the destination keeps (1 - p) of its alpha, p being the source
//             pixel's alpha: cuts light holes into a darkness surface.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "runtime/assets.h"
#include "runtime/draw.h"

namespace rt {

class Renderer {
public:
    // The stores must outlive the renderer. The font store is not const
    // because it caches glyphs as they are first drawn.
    Renderer(const SpriteStore& sprites, FontStore& fonts) : sprites_(&sprites), fonts_(&fonts) {}

    // Renders the list into `canvas` (resized to 640 x 480 when empty), first
    // clearing it to the list's background colour. Surfaces persist between
    // calls as the game expects.
    void render(const DrawList& list, Image& canvas);

    // The pixels of a surface (nullptr when it has none yet), for tests.
    const Image* surfacePixels(int surface) const;
    // Drops every surface's pixels (a "surface lost" event, or a new game).
    void dropSurfaces() { surfaces_.clear(); }

    // An affine map: x' = a x + b y + tx, y' = c x + d y + ty.
    struct Affine {
        double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
        void apply(double x, double y, double& ox, double& oy) const {
            ox = a * x + b * y + tx;
            oy = c * x + d * y + ty;
        }
    };

private:
    struct Target {
        Image* img = nullptr;
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // clip rectangle, exclusive right/bottom
        bool opaque = false;                  // the screen: alpha stays 255
    };
    struct Paint {
        uint32_t tint = 0xffffffff;  // R,G,B multipliers (low bytes), 255 = none
        int alpha = 255;             // 0..255
        Blend blend = Blend::Normal;
    };

    Affine spaceTransform(Space s) const;
    Target targetFor(Space s);
    Image* surfaceImage(int s, bool create);
    const std::vector<Image>* framesOf(int sprite);

    void drawSprite(const DrawSprite& op, const Affine& m, const Target& t);
    void drawText(const DrawText& op, const Affine& m, const Target& t);
    void drawRect(const DrawRect& op, const Affine& m, const Target& t);
    void drawLine(const DrawLine& op, const Affine& m, const Target& t);
    void drawCircle(const DrawCircle& op, const Affine& m, const Target& t);
    void drawTriangle(const DrawTriangle& op, const Affine& m, const Target& t);
    void drawSurface(const DrawSurface& op, const Affine& m, const Target& t);
    void clearTarget(const SurfaceClear& op);

    // Draws the sub-rectangle (sx, sy, sw, sh) of `src` through `m` (which
    // maps the sub-rectangle's own pixel coordinates to the target).
    void blit(const Image& src, int sx, int sy, int sw, int sh, const Affine& m, const Paint& p,
              const Target& t);
    // Fills a convex polygon given in target pixels.
    void fillConvex(const double* xs, const double* ys, int n, const Paint& p, const Target& t);
    // Fills the axis-aligned box [x0, x1) x [y0, y1) in target pixels.
    void fillBox(double x0, double y0, double x1, double y1, const Paint& p, const Target& t);
    void fillSpan(const Target& t, int y, int xa, int xb, const Paint& p);

    const SpriteStore* sprites_;
    FontStore* fonts_;
    const DrawList* list_ = nullptr;
    Image* screen_ = nullptr;
    int target_ = -1;
    Blend blend_ = Blend::Normal;
    std::map<int, Image> surfaces_;
    std::map<int, std::vector<Image>> standins_;  // sprites whose store has no images
    std::vector<int> colBuf_;                       // blit scratch: source column per target column
};

}  // namespace rt
