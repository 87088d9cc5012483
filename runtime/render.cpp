// The software rasteriser (see render.h for the rules it follows).
#include "runtime/render.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "runtime/utf8.h"

namespace rt {

namespace {

using Affine = Renderer::Affine;

constexpr double kPi = 3.14159265358979323846;

// A point goes through B first and then A, so chains of compose() read from right to left.
Affine compose(const Affine& A, const Affine& B) {  // A after B
    Affine r;
    r.a = A.a * B.a + A.b * B.c;
    r.b = A.a * B.b + A.b * B.d;
    r.c = A.c * B.a + A.d * B.c;
    r.d = A.c * B.b + A.d * B.d;
    r.tx = A.a * B.tx + A.b * B.ty + A.tx;
    r.ty = A.c * B.tx + A.d * B.ty + A.ty;
    return r;
}
Affine translate(double x, double y) { return {1, 0, 0, 1, x, y}; }
Affine scale(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
// Counter-clockwise on screen (y grows downwards); whole quarter turns are exact.
Affine rotate(double degrees) {
    double m = std::fmod(degrees, 360.0);
    if (m < 0) m += 360.0;
    double c, s;
    // std::cos and std::sin leave tiny remainders at quarter turns, and axisAligned() compares
    // with exactly 0. Without these cases a sprite turned by 180 degrees would miss the
    // axis-aligned path.
    if (m == 0) c = 1, s = 0;
    else if (m == 90) c = 0, s = 1;
    else if (m == 180) c = -1, s = 0;
    else if (m == 270) c = 0, s = -1;
    else {
        c = std::cos(m * kPi / 180.0);
        s = std::sin(m * kPi / 180.0);
    }
    return {c, s, -s, c, 0, 0};
}
// Returns false and leaves `out` as it was when the map squashes the plane flat, as a scale of 0
// does. `out` must not be the same object as `m`, whose fields are still read after out.a is
// written.
bool invert(const Affine& m, Affine& out) {
    double det = m.a * m.d - m.b * m.c;
    if (std::fabs(det) < 1e-12) return false;
    double id = 1.0 / det;
    out.a = m.d * id;
    out.b = -m.b * id;
    out.c = -m.c * id;
    out.d = m.a * id;
    out.tx = -(out.a * m.tx + out.b * m.ty);
    out.ty = -(out.c * m.tx + out.d * m.ty);
    return true;
}
bool axisAligned(const Affine& m) { return m.b == 0 && m.c == 0; }

// Placement of sprites, text and surfaces: origin to (x, y), then scale, then rotation.
Affine placement(double x, double y, double angle, double xs, double ys) {
    return compose(translate(x, y), compose(rotate(angle), scale(xs, ys)));
}

// a * b / 255 rounded to nearest without a division, for factors of 0..255. 255 leaves the other
// factor unchanged, and 128 * 128 gives 64.
inline uint32_t m255(uint32_t a, uint32_t b) {
    uint32_t t = a * b + 128;
    return (t + (t >> 8)) >> 8;
}

int alpha255(double a) {
    // Written as a negation so that NaN also ends up as 0. Above that, 0.5 becomes 128, and values
    // under about 0.002 still round to 0, which the callers treat as nothing to draw.
    if (!(a > 0)) return 0;
    if (a >= 1) return 255;
    return int(a * 255.0 + 0.5);
}

// Pixel (i) is covered by [lo, hi) when its centre i + 0.5 lies in it.
inline int firstPixel(double lo) { return int(std::ceil(lo - 0.5)); }

// Blends the source colour `s` (0x00BBGGRR) at alpha `a` (1..255) into `dst`.
template <Blend B, bool Opaque>
inline void blendPixel(uint32_t& dst, uint32_t s, uint32_t a) {
    const uint32_t d = dst;
    if constexpr (B == Blend::Normal) {
        if (a == 255) {
            dst = s | 0xff000000u;
            return;
        }
        if constexpr (Opaque) {
            // R and B together, then G: a weight of 0..256 keeps 50 % exact.
            const uint32_t w = a + (a >> 7), iw = 256 - w;
            // Blue and red lie 16 bits apart, so one multiplication serves both: the weights add
            // up to 256, a channel's sum stays within 255 * 256, and it cannot spill into its
            // neighbour. Green is done apart because it lies between them.
            const uint32_t rb = (((s & 0xff00ffu) * w + (d & 0xff00ffu) * iw) >> 8) & 0xff00ffu;
            const uint32_t g = (((s & 0xff00u) * w + (d & 0xff00u) * iw) >> 8) & 0xff00u;
            dst = rb | g | 0xff000000u;
        } else {
            const uint32_t da = d >> 24;
            // An empty pixel has no colour to mix in, so the source colour goes in whole along
            // with its alpha.
            if (da == 0) {
                dst = s | a << 24;
                return;
            }
            // Surfaces store colours not multiplied by alpha. The old colour counts with its own
            // alpha times what the source lets through, and dividing by the total alpha brings the
            // mix back to a plain colour. Source alpha 128 over an opaque pixel gives weights 128
            // and 127 and a total of 255. `a` is at least 1, so the division has a divisor.
            const uint32_t dw = m255(da, 255 - a);
            const uint32_t oa = a + dw;
            const uint32_t h = oa / 2;
            auto ch = [&](int shift) { return ((s >> shift & 255) * a + (d >> shift & 255) * dw + h) / oa; };
            dst = ch(0) | ch(8) << 8 | ch(16) << 16 | oa << 24;
        }
    } else if constexpr (B == Blend::Add) {
        if constexpr (Opaque) {
            auto ch = [&](int shift) { return std::min(255u, (d >> shift & 255) + m255(s >> shift & 255, a)); };
            dst = ch(0) | ch(8) << 8 | ch(16) << 16 | 0xff000000u;
        } else {
            const uint32_t da = d >> 24;
            // Coverage joins as a + da - a * da, so two halves make about three quarters. The
            // colours are added multiplied by their alphas and then divided by the joint alpha,
            // with a clamp before and after to stay in 8 bits.
            const uint32_t oa = a + da - m255(a, da);
            if (oa == 0) return;
            auto ch = [&](int shift) {
                uint32_t p = std::min(255u, m255(d >> shift & 255, da) + m255(s >> shift & 255, a));
                return std::min(255u, (p * 255 + oa / 2) / oa);
            };
            dst = ch(0) | ch(8) << 8 | ch(16) << 16 | oa << 24;
        }
    } else {  // Subtract
        auto ch = [&](int shift) {
            uint32_t dc = d >> shift & 255, sc = m255(s >> shift & 255, a);
            // The values are unsigned, so a plain difference below zero would wrap round to a huge
            // number instead of stopping at black.
            return dc > sc ? dc - sc : 0u;
        };
        // On a surface, subtracting also takes coverage away: an opaque pixel hit at alpha 128
        // keeps alpha 127. The canvas stays opaque.
        const uint32_t oa = Opaque ? 255u : m255(d >> 24, 255 - a);
        dst = ch(0) | ch(8) << 8 | ch(16) << 16 | oa << 24;
    }
}

// One clipped image copy, filled in by blit() and read by blitRows(). The target ranges are
// half-open and already inside the target; `inv` leads from target pixels to positions counted
// from (sx, sy). The images and colU are borrowed for the duration of the copy.
struct BlitJob {
    const Image* src;
    int sx, sy, sw, sh;
    Image* dst;
    int ix0, ix1, iy0, iy1;
    Affine inv;
    uint32_t tr, tg, tb, alpha;
    const int* colU;  // axis-aligned: source column per target column (-1: none)
};

// Copies by going over target pixels and looking up the source pixel under each centre, so
// enlarging leaves no holes. Blend, target kind and tint are template arguments, which keeps those
// choices out of the inner loops.
template <Blend B, bool Opaque, bool Tinted>
void blitRows(const BlitJob& j) {
    const Image& src = *j.src;
    Image& dst = *j.dst;
    // Locals, so the compiler need not reload them after every store.
    const uint32_t alpha = j.alpha, tr = j.tr, tg = j.tg, tb = j.tb;
    // With nothing to mix or tint, an opaque source pixel can be stored as it is: its top byte is
    // already the 255 that the target needs.
    const bool plain = B == Blend::Normal && !Tinted && alpha == 255;
    auto pixel = [alpha, tr, tg, tb](uint32_t& out, uint32_t px) {
        uint32_t sa = px >> 24;
        if (!sa) return;
        // Image alpha and draw alpha multiply, and the product may round to 0. That has to be
        // dropped here because blendPixel() expects at least 1.
        uint32_t a = alpha == 255 ? sa : m255(sa, alpha);
        if (!a) return;
        uint32_t c = px & 0xffffffu;
        // The tint scales channel by channel: 255 keeps a channel and 0 removes it, so a white
        // tint would change nothing.
        if constexpr (Tinted) c = m255(c & 255, tr) | m255(c >> 8 & 255, tg) << 8 | m255(c >> 16, tb) << 16;
        blendPixel<B, Opaque>(out, c, a);
    };
    const size_t sw = size_t(src.w), dw = size_t(dst.w);
    if (j.colU) {  // axis-aligned: every column of [ix0, ix1) has a source column
        const int x0 = j.ix0, x1 = j.ix1;
        const int* cu = j.colU - x0;
        const double vd = j.inv.d, vt = j.inv.ty;
        for (int y = j.iy0; y < j.iy1; ++y) {
            // In an axis-aligned map v does not depend on x, so one source row serves the whole
            // target row. v can fall just outside at the edges through rounding, hence the test
            // before it becomes an index.
            double v = vd * (y + 0.5) + vt;
            if (!(v >= 0 && v < j.sh)) continue;
            const uint32_t* srow = &src.pixels[size_t(j.sy + int(v)) * sw + size_t(j.sx)];
            uint32_t* drow = &dst.pixels[size_t(y) * dw];
            if (plain) {
                for (int x = x0; x < x1; ++x) {
                    uint32_t px = srow[cu[x]];
                    if ((px >> 24) == 255) drow[x] = px;
                    else if (px >> 24) pixel(drow[x], px);
                }
            } else {
                for (int x = x0; x < x1; ++x) pixel(drow[x], srow[cu[x]]);
            }
        }
        return;
    }
    const double du = j.inv.a, dv = j.inv.c;
    for (int y = j.iy0; y < j.iy1; ++y) {
        // The source position under the centre of the row's first target pixel; one pixel to the
        // right adds (du, dv).
        double u0 = j.inv.a * (j.ix0 + 0.5) + j.inv.b * (y + 0.5) + j.inv.tx;
        double v0 = j.inv.c * (j.ix0 + 0.5) + j.inv.d * (y + 0.5) + j.inv.ty;
        // Solve 0 <= u0 + du k < sw and 0 <= v0 + dv k < sh for the step k.
        double klo = 0, khi = j.ix1 - j.ix0 - 1;
        // Narrows the steps klo..khi to those where one coordinate lies inside the source. With p0
        // = -3, dp = 0.5 and size = 4 the bounds are 6 and 14. A coordinate that does not change
        // along the row either leaves the range alone or empties it with khi = -1.
        auto limit = [&](double p0, double dp, double size) {
            if (dp == 0) {
                if (!(p0 >= 0 && p0 < size)) khi = -1;
                return;
            }
            double k1 = (0 - p0) / dp, k2 = (size - p0) / dp;
            if (k1 > k2) std::swap(k1, k2);
            klo = std::max(klo, std::floor(k1));
            khi = std::min(khi, std::ceil(k2));
        };
        limit(u0, du, j.sw);
        limit(v0, dv, j.sh);
        if (khi < klo) continue;
        uint32_t* drow = &dst.pixels[size_t(y) * dw];
        for (int k = int(klo); k <= int(khi); ++k) {
            double u = u0 + du * k, v = v0 + dv * k;
            // floor and ceil above leave a step to spare for rounding, so this exact test decides.
            // In that example step 14 lands on 4, outside 0..3, and is dropped. The position is
            // computed afresh from k, so errors do not add up along the row.
            if (!(u >= 0 && u < j.sw && v >= 0 && v < j.sh)) continue;
            pixel(drow[j.ix0 + k], src.pixels[size_t(j.sy + int(v)) * sw + size_t(j.sx + int(u))]);
        }
    }
}

template <Blend B, bool Opaque>
void blitDispatchTint(const BlitJob& j, bool tinted) {
    if (tinted) blitRows<B, Opaque, true>(j);
    else blitRows<B, Opaque, false>(j);
}

// Fills [xa, xb) of one row, which the caller must have clipped. At full alpha the result would be
// the same for each pixel, so the row is filled in one go.
template <Blend B, bool Opaque>
void spanRow(uint32_t* row, int xa, int xb, uint32_t c, uint32_t a) {
    if constexpr (B == Blend::Normal) {
        if (a == 255) {
            std::fill(row + xa, row + xb, c | 0xff000000u);
            return;
        }
    }
    for (int x = xa; x < xb; ++x) blendPixel<B, Opaque>(row[x], c, a);
}

// The text of a DrawText as lines of code points.
std::vector<std::u32string> splitLines(const DrawText& op) {
    std::u32string all = utf8_decode(op.text);
    // There is at least one line, and "a##b" gives three with an empty one in the middle;
    // drawText() puts nothing on that line but counts its height.
    std::vector<std::u32string> lines(1);
    for (char32_t c : all) {
        if (!op.literal && (c == U'#' || c == U'\n')) lines.emplace_back();
        else lines.back().push_back(c);
    }
    return lines;
}

}  // namespace

// ---------------------------------------------------------------- set-up

const Image* Renderer::surfacePixels(int surface) const {
    // Null as long as no command has needed the surface's pixels, and again after they are erased.
    // The pointer is good as long as the entry stays in surfaces_.
    auto it = surfaces_.find(surface);
    return it == surfaces_.end() ? nullptr : &it->second;
}

// Finds or makes the pixels of a surface at the size the current list gives it, at least 1 x 1. It
// needs list_, so it answers null outside render(). Pixels of the right size are kept from frame
// to frame; a changed size starts again from fully transparent ones, losing the old picture.
Image* Renderer::surfaceImage(int s, bool create) {
    if (!list_ || s < 0 || size_t(s) >= list_->surfaces.size()) return nullptr;
    const Surface& want = list_->surfaces[size_t(s)];
    int w = std::max(1, want.w), h = std::max(1, want.h);
    auto it = surfaces_.find(s);
    if (it != surfaces_.end()) {
        if (it->second.w == w && it->second.h == h) return &it->second;
        if (!create) return nullptr;
    } else if (!create) {
        return nullptr;
    }
    Image& img = surfaces_[s];
    img.w = w;
    img.h = h;
    img.pixels.assign(size_t(w) * size_t(h), 0u);
    return &img;
}

const std::vector<Image>* Renderer::framesOf(int sprite) {
    if (!sprites_->valid(sprite)) return nullptr;
    const Sprite& s = sprites_->get(sprite);
    if (!s.images.empty()) return &s.images;
    auto it = standins_.find(sprite);
    if (it == standins_.end()) it = standins_.emplace(sprite, make_standin_frames(s)).first;
    return it->second.empty() ? nullptr : &it->second;
}

Affine Renderer::spaceTransform(Space s) const {
    // Drawing onto a surface uses the surface's own pixels, so neither the view nor the canvas
    // scale applies.
    if (target_ >= 0) return {};
    // Coordinates are laid out for 640 x 480 and stretched to the canvas: at 1280 x 960 both
    // scales are 2.
    Affine screen = scale(screen_->w / 640.0, screen_->h / 480.0);
    if (s == Space::Gui) return screen;
    const ViewTransform& v = list_->view;
    // A view without a size would divide by zero below.
    double wv = v.wview != 0 ? v.wview : 1, hv = v.hview != 0 ? v.hview : 1;
    // Moves the view's corner to the origin, scales the view to its port and moves it to the
    // port's place. With xview 100, wview 320, xport 0 and wport 640, room x 260 becomes (260 -
    // 100) * 2 = 320.
    Affine m = compose(translate(v.xport, v.yport), compose(scale(v.wport / wv, v.hport / hv), translate(-v.xview, -v.yview)));
    // The turn is applied to room coordinates before the view mapping and about the view's centre,
    // so that point stays in the middle of the port.
    if (v.angle != 0) {
        double cx = v.xview + wv / 2, cy = v.yview + hv / 2;
        m = compose(m, compose(translate(cx, cy), compose(rotate(v.angle), translate(-cx, -cy))));
    }
    return compose(screen, m);
}

Renderer::Target Renderer::targetFor(Space s) {
    Target t;
    if (target_ >= 0) {
        t.img = surfaceImage(target_, true);
        // Without an image the caller has nothing to draw on; render() checks for this and skips
        // the command.
        if (!t.img) return t;
        t.x1 = t.img->w;
        t.y1 = t.img->h;
        return t;
    }
    t.img = screen_;
    // The canvas is filled with alpha 255 at the start of the frame and the opaque blends keep it
    // so, which lets them leave out the alpha arithmetic.
    t.opaque = true;
    t.x1 = screen_->w;
    t.y1 = screen_->h;
    if (s == Space::World) {
        const ViewTransform& v = list_->view;
        double sx = screen_->w / 640.0, sy = screen_->h / 480.0;
        // World drawing is cut to the view's port, using the same rounding as the shapes so that
        // edges agree. Other spaces may use the whole canvas.
        t.x0 = std::max(0, firstPixel(v.xport * sx));
        t.y0 = std::max(0, firstPixel(v.yport * sy));
        t.x1 = std::min(t.x1, firstPixel((v.xport + v.wport) * sx));
        t.y1 = std::min(t.y1, firstPixel((v.yport + v.hport) * sy));
    }
    return t;
}

// ---------------------------------------------------------------- the frame

void Renderer::render(const DrawList& list, Image& canvas) {
    // A canvas without a size gets the default one; otherwise the caller's size decides the output
    // scale.
    if (canvas.w <= 0 || canvas.h <= 0) {
        canvas.w = 640;
        canvas.h = 480;
    }
    canvas.pixels.resize(size_t(canvas.w) * size_t(canvas.h));
    // The list and canvas are borrowed for this call and read through these members by the
    // helpers, so they must be set before the first command runs. Target and blend start afresh
    // each frame.
    list_ = &list;
    screen_ = &canvas;
    target_ = -1;
    blend_ = Blend::Normal;
    std::fill(canvas.pixels.begin(), canvas.pixels.end(), (list.background & 0xffffffu) | 0xff000000u);

    // Commands run strictly in list order. The target and the blend are state that lasts until
    // another command changes it, so moving a command can change how later ones draw.
    for (const DrawCommand& cmd : list.commands) {
        const DrawOp& op = cmd.op;
        if (auto* st = std::get_if<SurfaceTarget>(&op)) {
            // A surface that cannot be had sends the drawing back to the canvas.
            target_ = (st->surface >= 0 && surfaceImage(st->surface, true)) ? st->surface : -1;
            continue;
        }
        if (auto* sb = std::get_if<SetBlend>(&op)) {
            blend_ = sb->blend;
            continue;
        }
        if (auto* sf = std::get_if<SurfaceFree>(&op)) {
            surfaces_.erase(sf->surface);
            // Otherwise the next drawing would bring the freed surface back as an empty image that
            // nobody sees.
            if (target_ == sf->surface) target_ = -1;
            continue;
        }
        if (auto* sc = std::get_if<SurfaceClear>(&op)) {
            clearTarget(*sc);
            continue;
        }
        Target t = targetFor(cmd.space);
        if (!t.img || t.x0 >= t.x1 || t.y0 >= t.y1) continue;
        // Worked out per command, since both the space and the target can differ from those of the
        // command before.
        Affine m = spaceTransform(cmd.space);
        std::visit(
            [&](const auto& o) {
                using T = std::decay_t<decltype(o)>;
                if constexpr (std::is_same_v<T, DrawSprite>) drawSprite(o, m, t);
                else if constexpr (std::is_same_v<T, DrawText>) drawText(o, m, t);
                else if constexpr (std::is_same_v<T, DrawRect>) drawRect(o, m, t);
                else if constexpr (std::is_same_v<T, DrawLine>) drawLine(o, m, t);
                else if constexpr (std::is_same_v<T, DrawCircle>) drawCircle(o, m, t);
                else if constexpr (std::is_same_v<T, DrawTriangle>) drawTriangle(o, m, t);
                else if constexpr (std::is_same_v<T, DrawSurface>) drawSurface(o, m, t);
            },
            op);
    }

    // Surfaces the game freed or never keeps: their pixels go.
    for (auto it = surfaces_.begin(); it != surfaces_.end();) {
        // Done after the commands, so a surface that was drawn and then given up within the frame
        // still shows in it. The iterator must come from erase(), as the erased one is no longer
        // valid.
        bool alive = it->first >= 0 && size_t(it->first) < list.surfaces.size() && list.surfaces[size_t(it->first)].alive;
        it = alive ? std::next(it) : surfaces_.erase(it);
    }
    target_ = -1;
    list_ = nullptr;
}

void Renderer::clearTarget(const SurfaceClear& op) {
    Image* img = target_ >= 0 ? surfaceImage(target_, true) : screen_;
    if (!img) return;
    // Clearing ignores the view's port and covers the whole target. The requested alpha counts
    // just for surfaces; the canvas has to stay opaque for the blends that rely on it.
    uint32_t a = target_ >= 0 ? uint32_t(alpha255(op.alpha)) : 255u;
    std::fill(img->pixels.begin(), img->pixels.end(), (op.color & 0xffffffu) | a << 24);
}

// ---------------------------------------------------------------- images

void Renderer::blit(const Image& src, int sx, int sy, int sw, int sh, const Affine& m, const Paint& p,
                    const Target& t) {
    if (p.alpha <= 0 || sw <= 0 || sh <= 0 || src.w <= 0 || src.h <= 0) return;
    // Keep the sub-rectangle inside the image, moving the placement along.
    Affine mm = m;
    // With sx = -3 and sw = 10, three columns lie left of the image: 7 remain, starting at column
    // 0 and placed 3 units further right. Without the shift the picture would slide to the left.
    if (sx < 0) {
        mm = compose(mm, translate(-sx, 0));
        sw += sx;
        sx = 0;
    }
    if (sy < 0) {
        mm = compose(mm, translate(0, -sy));
        sh += sy;
        sy = 0;
    }
    // Cutting at the right and bottom needs no shift, since the top-left corner stays where it is.
    sw = std::min(sw, src.w - sx);
    sh = std::min(sh, src.h - sy);
    if (sw <= 0 || sh <= 0) return;

    // The box around the four mapped corners bounds the target pixels to visit, whatever the turn
    // or mirroring.
    double xs[4], ys[4];
    mm.apply(0, 0, xs[0], ys[0]);
    mm.apply(sw, 0, xs[1], ys[1]);
    mm.apply(sw, sh, xs[2], ys[2]);
    mm.apply(0, sh, xs[3], ys[3]);
    double minx = *std::min_element(xs, xs + 4), maxx = *std::max_element(xs, xs + 4);
    double miny = *std::min_element(ys, ys + 4), maxy = *std::max_element(ys, ys + 4);
    BlitJob j;
    // Ranges are half-open by pixel centre: an image from 2.5 to 4.5 covers pixels 2 and 3. Images
    // that share an edge therefore neither overlap nor leave a gap.
    j.ix0 = std::max(t.x0, firstPixel(minx));
    j.ix1 = std::min(t.x1, firstPixel(maxx));
    j.iy0 = std::max(t.y0, firstPixel(miny));
    j.iy1 = std::min(t.y1, firstPixel(maxy));
    if (j.ix0 >= j.ix1 || j.iy0 >= j.iy1) return;
    // An image with one scale at 0 and a slanted turn still has a box with some area, but no way
    // back to the source.
    if (!invert(mm, j.inv)) return;
    j.src = &src;
    j.sx = sx;
    j.sy = sy;
    j.sw = sw;
    j.sh = sh;
    j.dst = t.img;
    j.tr = p.tint & 255;
    j.tg = p.tint >> 8 & 255;
    j.tb = p.tint >> 16 & 255;
    j.alpha = uint32_t(p.alpha);
    j.colU = nullptr;
    if (axisAligned(mm)) {
        // The source column of every target column; the columns that have
        // none can only lie at the ends (u is monotonic in x), so trim them.
        auto colAt = [&](int x) {
            double u = j.inv.a * (x + 0.5) + j.inv.tx;
            return (u >= 0 && u < sw) ? int(u) : -1;
        };
        while (j.ix0 < j.ix1 && colAt(j.ix0) < 0) ++j.ix0;
        while (j.ix1 > j.ix0 && colAt(j.ix1 - 1) < 0) --j.ix1;
        if (j.ix0 >= j.ix1) return;
        // The buffer is a member so that its memory is reused from one image to the next; colU is
        // valid until the next blit() that fills it.
        colBuf_.resize(size_t(j.ix1 - j.ix0));
        // blitRows() uses these entries as indices without a test, so they must lie in 0..sw-1.
        // The clamp guarantees that even if rounding leaves a -1 inside the trimmed range.
        for (int x = j.ix0; x < j.ix1; ++x) colBuf_[size_t(x - j.ix0)] = std::clamp(colAt(x), 0, sw - 1);
        j.colU = colBuf_.data();
    }
    bool tinted = (p.tint & 0xffffffu) != 0xffffffu;
    // Picks the template once per image instead of testing the blend and the target for each
    // pixel.
    switch (p.blend) {
    case Blend::Normal:
        t.opaque ? blitDispatchTint<Blend::Normal, true>(j, tinted) : blitDispatchTint<Blend::Normal, false>(j, tinted);
        break;
    case Blend::Add:
        t.opaque ? blitDispatchTint<Blend::Add, true>(j, tinted) : blitDispatchTint<Blend::Add, false>(j, tinted);
        break;
    case Blend::Subtract:
        t.opaque ? blitDispatchTint<Blend::Subtract, true>(j, tinted)
                 : blitDispatchTint<Blend::Subtract, false>(j, tinted);
        break;
    }
}

void Renderer::drawSprite(const DrawSprite& op, const Affine& m, const Target& t) {
    const std::vector<Image>* frames = framesOf(op.sprite);
    if (!frames) return;
    const Sprite& s = sprites_->get(op.sprite);
    int n = int(frames->size());
    // Wraps frames in both directions, as % keeps the sign: with 4 frames, -1 becomes 3 and 5
    // becomes 1.
    int f = ((op.frame % n) + n) % n;
    const Image& img = (*frames)[size_t(f)];
    Paint p{op.color, alpha255(op.alpha), blend_};
    Affine place = compose(m, placement(op.x, op.y, op.angle, op.xscale, op.yscale));
    // A width of 0 or more asks for a part of the image. The part's own top-left corner goes to
    // (x, y) and the sprite's origin is not used; a negative height reaches down to the bottom of
    // the image.
    if (op.w >= 0) {
        blit(img, op.left, op.top, op.w, op.h < 0 ? img.h - op.top : op.h, place, p, t);
    } else {
        // Shifting by the origin first makes it the point that lands on (x, y) and about which
        // scale and rotation work.
        blit(img, 0, 0, img.w, img.h, compose(place, translate(-s.xorig, -s.yorig)), p, t);
    }
}

void Renderer::drawSurface(const DrawSurface& op, const Affine& m, const Target& t) {
    Image* src = surfaceImage(op.surface, true);
    if (!src) return;
    Image copy;
    const Image* from = src;
    if (src == t.img) {  // drawing a surface onto itself reads the pixels as they were
        copy = *src;
        from = &copy;
    }
    Paint p{op.color, alpha255(op.alpha), blend_};
    blit(*from, 0, 0, from->w, from->h, compose(m, placement(op.x, op.y, op.angle, op.xscale, op.yscale)), p, t);
}

void Renderer::drawText(const DrawText& op, const Affine& m, const Target& t) {
    if (op.text.empty()) return;
    std::vector<std::u32string> lines = splitLines(op);
    int font = op.font;
    int lh = fonts_->lineHeight(font);
    double total = double(lh) * double(lines.size());
    // The lines are aligned vertically as one block: two lines of height 20 with Middle start at
    // -20. Empty lines count.
    double top = op.valign == VAlign::Top ? 0 : op.valign == VAlign::Middle ? -total / 2 : -total;
    Affine place = compose(m, placement(op.x, op.y, op.angle, op.xscale, op.yscale));
    Paint p{op.color, alpha255(op.alpha), blend_};
    for (size_t li = 0; li < lines.size(); ++li) {
        const std::u32string& line = lines[li];
        if (line.empty()) continue;
        int width = 0;
        for (char32_t c : line) width += fonts_->advance(font, c);
        // Lines are aligned one by one by their own width. A width of 27 starts at -13.5 when
        // centred; blit() settles the half pixel.
        double pen = op.halign == HAlign::Left ? 0 : op.halign == HAlign::Center ? -width / 2.0 : -double(width);
        double y = top + double(lh) * double(li);
        for (char32_t c : line) {
            const Glyph& g = fonts_->glyph(font, c);
            // A glyph without pixels, such as a blank, draws nothing but still moves the pen.
            if (g.image.w > 0 && g.image.h > 0)
                blit(g.image, 0, 0, g.image.w, g.image.h, compose(place, translate(pen + g.xoff, y + g.yoff)), p, t);
            pen += g.advance;
        }
    }
}

// ---------------------------------------------------------------- shapes

void Renderer::fillSpan(const Target& t, int y, int xa, int xb, const Paint& p) {
    // The shapes all come through here to reach the pixels, so this clipping is what keeps them
    // inside the target. Callers may pass spans that stick out or are empty.
    if (y < t.y0 || y >= t.y1) return;
    xa = std::max(xa, t.x0);
    xb = std::min(xb, t.x1);
    if (xa >= xb || p.alpha <= 0) return;
    uint32_t* row = &t.img->pixels[size_t(y) * size_t(t.img->w)];
    uint32_t c = p.tint & 0xffffffu, a = uint32_t(p.alpha);
    switch (p.blend) {
    case Blend::Normal:
        t.opaque ? spanRow<Blend::Normal, true>(row, xa, xb, c, a) : spanRow<Blend::Normal, false>(row, xa, xb, c, a);
        break;
    case Blend::Add:
        t.opaque ? spanRow<Blend::Add, true>(row, xa, xb, c, a) : spanRow<Blend::Add, false>(row, xa, xb, c, a);
        break;
    case Blend::Subtract:
        t.opaque ? spanRow<Blend::Subtract, true>(row, xa, xb, c, a) : spanRow<Blend::Subtract, false>(row, xa, xb, c, a);
        break;
    }
}

void Renderer::fillBox(double x0, double y0, double x1, double y1, const Paint& p, const Target& t) {
    // A negative scale in the map can hand over the corners in reverse.
    if (x0 > x1) std::swap(x0, x1);
    if (y0 > y1) std::swap(y0, y1);
    int ya = std::max(t.y0, firstPixel(y0)), yb = std::min(t.y1, firstPixel(y1));
    int xa = firstPixel(x0), xb = firstPixel(x1);
    for (int y = ya; y < yb; ++y) fillSpan(t, y, xa, xb, p);
}

// Fills a convex polygon row by row, between the leftmost and rightmost edge crossing at the row's
// centre. The corners may run either way round, but a hollow shape would have its dents filled.
void Renderer::fillConvex(const double* xs, const double* ys, int n, const Paint& p, const Target& t) {
    if (n < 3) return;
    double miny = *std::min_element(ys, ys + n), maxy = *std::max_element(ys, ys + n);
    int ya = std::max(t.y0, firstPixel(miny)), yb = std::min(t.y1, firstPixel(maxy));
    for (int y = ya; y < yb; ++y) {
        double yc = y + 0.5;
        // Starting values that leave lo above hi when no edge crosses the row, so nothing is
        // filled.
        double lo = 1e300, hi = -1e300;
        for (int i = 0; i < n; ++i) {
            int k = (i + 1) % n;
            double y1 = ys[i], y2 = ys[k];
            if (y1 == y2) continue;
            // The lower end of an edge counts and the upper one does not, so polygons stacked on a
            // shared corner height do not both claim a row. Level edges are skipped above, which
            // also avoids dividing by zero.
            if (yc < std::min(y1, y2) || yc >= std::max(y1, y2)) continue;
            // On an edge from (0,0) to (10,10), row 4 has its centre at 4.5 and crosses at x =
            // 4.5.
            double x = xs[i] + (yc - y1) * (xs[k] - xs[i]) / (y2 - y1);
            lo = std::min(lo, x);
            hi = std::max(hi, x);
        }
        if (lo < hi) fillSpan(t, y, firstPixel(lo), firstPixel(hi), p);
    }
}

namespace {

// A shape given by its spans: for a local y, up to two half-open x ranges.
struct Spans {
    int n = 0;
    double a[2], b[2];
    void add(double x0, double x1) {
        // Empty or reversed ranges are dropped, so callers need not test for them. Entries from n
        // onwards hold no value and must not be read.
        if (x1 > x0 && n < 2) a[n] = x0, b[n] = x1, ++n;
    }
};

// Fills a shape (given by `spansAt` in local coordinates, inside the local
// box) drawn through `m`. Axis-aligned maps fill span by span; others test
// every pixel centre.
template <class F, class G>
void fillShape(const Affine& m, double bx0, double by0, double bx1, double by1, F spansAt, G span, int tx0,
               int ty0, int tx1, int ty1) {
    Affine inv;
    // A map squashed flat has no local position for a pixel, so nothing is drawn.
    if (!invert(m, inv)) return;
    double xs[4], ys[4];
    m.apply(bx0, by0, xs[0], ys[0]);
    m.apply(bx1, by0, xs[1], ys[1]);
    m.apply(bx1, by1, xs[2], ys[2]);
    m.apply(bx0, by1, xs[3], ys[3]);
    int ix0 = std::max(tx0, firstPixel(*std::min_element(xs, xs + 4)));
    int ix1 = std::min(tx1, firstPixel(*std::max_element(xs, xs + 4)));
    int iy0 = std::max(ty0, firstPixel(*std::min_element(ys, ys + 4)));
    int iy1 = std::min(ty1, firstPixel(*std::max_element(ys, ys + 4)));
    if (ix0 >= ix1 || iy0 >= iy1) return;
    if (axisAligned(m)) {
        for (int y = iy0; y < iy1; ++y) {
            // The row's centre is taken back into local coordinates to ask for the spans, whose
            // ends then go forward through `m`.
            double ly = inv.d * (y + 0.5) + inv.ty;
            Spans s = spansAt(ly);
            for (int k = 0; k < s.n; ++k) {
                double xa = m.a * s.a[k] + m.tx, xb = m.a * s.b[k] + m.tx;
                // A mirrored map turns the span's ends round.
                if (xa > xb) std::swap(xa, xb);
                span(y, std::max(ix0, firstPixel(xa)), std::min(ix1, firstPixel(xb)));
            }
        }
        return;
    }
    for (int y = iy0; y < iy1; ++y) {
        int run = -1;
        // The loop goes one column past the end, where `in` is false, so a run that reaches the
        // right edge is still handed over. Collecting runs calls `span` once per stretch, not once
        // per pixel.
        for (int x = ix0; x <= ix1; ++x) {
            bool in = false;
            if (x < ix1) {
                double lx, ly;
                inv.apply(x + 0.5, y + 0.5, lx, ly);
                Spans s = spansAt(ly);
                for (int k = 0; k < s.n && !in; ++k) in = lx >= s.a[k] && lx < s.b[k];
            }
            if (in && run < 0) run = x;
            if (!in && run >= 0) {
                span(y, run, x);
                run = -1;
            }
        }
    }
}

// The x range of a rounded box [x0, x1) x [y0, y1) at height y; false outside.
bool roundedRow(double x0, double y0, double x1, double y1, double rx, double ry, double y, double& xa, double& xb) {
    if (y < y0 || y >= y1 || x1 <= x0) return false;
    // Radii larger than half a side would make opposite corners overlap.
    rx = std::min(rx, (x1 - x0) / 2);
    ry = std::min(ry, (y1 - y0) / 2);
    double inset = 0;
    if (rx > 0 && ry > 0) {
        // dy goes from 0 where the corner begins to 1 at the box's edge, and the ellipse gives the
        // inset. With both radii 10 and y0 = 0, y = 4 gives dy = 0.6, a root of 0.8 and an inset
        // of 2.
        double dy = 0;
        if (y < y0 + ry) dy = (y0 + ry - y) / ry;
        else if (y > y1 - ry) dy = (y - (y1 - ry)) / ry;
        if (dy > 0) inset = rx * (1 - std::sqrt(std::max(0.0, 1 - dy * dy)));
    }
    xa = x0 + inset;
    xb = x1 - inset;
    return xb > xa;
}

}  // namespace

void Renderer::drawRect(const DrawRect& op, const Affine& m, const Target& t) {
    Paint p{op.color, alpha255(op.alpha), blend_};
    if (p.alpha <= 0) return;
    // Both corners belong to the rectangle, so x from 10 to 12 is three units wide.
    double x0 = std::min(op.x1, op.x2), x1 = std::max(op.x1, op.x2) + 1;
    double y0 = std::min(op.y1, op.y2), y1 = std::max(op.y1, op.y2) + 1;
    auto span = [&](int y, int xa, int xb) { fillSpan(t, y, xa, xb, p); };
    if (op.rx > 0 && op.ry > 0) {
        double rx = op.rx, ry = op.ry;
        auto spans = [&](double y) {
            Spans s;
            double a, b;
            if (!roundedRow(x0, y0, x1, y1, rx, ry, y, a, b)) return s;
            double ia, ib;
            // The outline is the outer shape minus one shrunk by a unit on every side, leaving a
            // piece at the left and one at the right. Rows that miss the inner shape, at the top
            // and bottom, are filled across.
            if (op.outline && roundedRow(x0 + 1, y0 + 1, x1 - 1, y1 - 1, rx - 1, ry - 1, y, ia, ib)) {
                s.add(a, std::min(ia, b));
                s.add(std::max(ib, a), b);
            } else {
                s.add(a, b);
            }
            return s;
        };
        fillShape(m, x0, y0, x1, y1, spans, span, t.x0, t.y0, t.x1, t.y1);
        return;
    }
    auto box = [&](double a0, double b0, double a1, double b1) {
        // Without a turn two opposite corners settle the box; otherwise it becomes a four-sided
        // polygon.
        if (axisAligned(m)) {
            double xa, ya, xb, yb;
            m.apply(a0, b0, xa, ya);
            m.apply(a1, b1, xb, yb);
            fillBox(xa, ya, xb, yb, p, t);
        } else {
            double xs[4], ys[4];
            m.apply(a0, b0, xs[0], ys[0]);
            m.apply(a1, b0, xs[1], ys[1]);
            m.apply(a1, b1, xs[2], ys[2]);
            m.apply(a0, b1, xs[3], ys[3]);
            fillConvex(xs, ys, 4, p, t);
        }
    };
    // An outline around a box of two units or less has no inside left to spare, so it is the same
    // as a filled box.
    if (!op.outline || x1 - x0 <= 2 || y1 - y0 <= 2) {
        box(x0, y0, x1, y1);
        return;
    }
    // The side strips leave out the rows of the top and bottom ones. If they overlapped, a
    // translucent outline would be blended twice at its corners.
    box(x0, y0, x1, y0 + 1);
    box(x0, y1 - 1, x1, y1);
    box(x0, y0 + 1, x0 + 1, y1 - 1);
    box(x1 - 1, y0 + 1, x1, y1 - 1);
}

void Renderer::drawLine(const DrawLine& op, const Affine& m, const Target& t) {
    Paint p{op.color, alpha255(op.alpha), blend_};
    if (p.alpha <= 0) return;
    // Whole coordinates mean pixel centres, hence the half unit.
    double ax = op.x1 + 0.5, ay = op.y1 + 0.5, bx = op.x2 + 0.5, by = op.y2 + 0.5;
    double hw = std::max(op.width, 0.0) / 2;
    if (hw <= 0) return;
    double dx = bx - ax, dy = by - ay, len = std::sqrt(dx * dx + dy * dy);
    // A line without length has no direction; taking it as pointing right makes it a square dot as
    // wide as the line.
    if (len < 1e-9) dx = 1, dy = 0;
    else dx /= len, dy /= len;
    // (nx, ny) is half the width sideways and (ex, ey) half the width along the line, which
    // lengthens both ends. With width 1, a line from (2,5) to (6,5) spans x 2..7 and y 5..6, so
    // unscaled it covers pixels 2 to 6 of row 5.
    double nx = -dy * hw, ny = dx * hw, ex = dx * hw, ey = dy * hw;
    double lx[4] = {ax - ex + nx, bx + ex + nx, bx + ex - nx, ax - ex - nx};
    double ly[4] = {ay - ey + ny, by + ey + ny, by + ey - ny, ay - ey - ny};
    double xs[4], ys[4];
    for (int i = 0; i < 4; ++i) m.apply(lx[i], ly[i], xs[i], ys[i]);
    fillConvex(xs, ys, 4, p, t);
}

void Renderer::drawTriangle(const DrawTriangle& op, const Affine& m, const Target& t) {
    Paint p{op.color, alpha255(op.alpha), blend_};
    if (p.alpha <= 0) return;
    double xs[3], ys[3];
    // Corners are pixel centres, as for lines, and fillConvex() accepts them in either turning
    // direction.
    m.apply(op.x1 + 0.5, op.y1 + 0.5, xs[0], ys[0]);
    m.apply(op.x2 + 0.5, op.y2 + 0.5, xs[1], ys[1]);
    m.apply(op.x3 + 0.5, op.y3 + 0.5, xs[2], ys[2]);
    fillConvex(xs, ys, 3, p, t);
}

void Renderer::drawCircle(const DrawCircle& op, const Affine& m, const Target& t) {
    Paint p{op.color, alpha255(op.alpha), blend_};
    // A negative radius draws nothing, while 0 gives a dot one unit across.
    if (p.alpha <= 0 || op.r < 0) return;
    double cx = op.x + 0.5, cy = op.y + 0.5;
    // The outline is a ring one unit wide about the radius: for r = 5 it lies between 4.5 and 5.5.
    // An inner radius of 0 or less, as for a filled circle, leaves no hole.
    double ro = op.r + 0.5, ri = op.outline ? op.r - 0.5 : -1;
    auto spans = [&](double y) {
        Spans s;
        double dy = y - cy;
        if (std::fabs(dy) >= ro) return s;
        double wo = std::sqrt(ro * ro - dy * dy);
        // Rows that cut the hole give a piece on either side of it; those above and below it give
        // one piece.
        if (ri > 0 && std::fabs(dy) < ri) {
            double wi = std::sqrt(ri * ri - dy * dy);
            s.add(cx - wo, cx - wi);
            s.add(cx + wi, cx + wo);
        } else {
            s.add(cx - wo, cx + wo);
        }
        return s;
    };
    auto span = [&](int y, int xa, int xb) { fillSpan(t, y, xa, xb, p); };
    fillShape(m, cx - ro, cy - ro, cx + ro, cy + ro, spans, span, t.x0, t.y0, t.x1, t.y1);
}

}  // namespace rt
