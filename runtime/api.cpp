/*
 * Offers the engine to game code as free functions that work on the one engine returned by
 * engine(). Drawing calls paint nothing themselves: they build an op from their arguments and the
 * current draw state and queue it under the current space. Setters such as draw_set_color()
 * therefore affect only what is queued after them. Invalid sprite ids draw nothing and measure 0,
 * as does text measured in an invalid font. Window setters only record the new setting and mark it
 * as changed; the other calls mostly pass straight to the matching part of the engine.
 */
#include "runtime/api.h"

#include <algorithm>
#include <cmath>

#include "runtime/utf8.h"

namespace rt {

namespace {
Engine::DrawState& ds() { return engine().drawState; }
void push(DrawOp op) { engine().draw.push(ds().space, std::move(op)); }
constexpr double kPi = 3.14159265358979323846;
}  // namespace

void event_user(GameObject& o, int n) { engine().raiseUserEvent(&o, n); }

// ---- maths

double point_direction(double x1, double y1, double x2, double y2) {
    if (x1 == x2 && y1 == y2) return 0;
    // Screen y grows downwards, so it is negated to make 90 point up. From (0, 0) to (0, 10) atan2
    // gives -90, which becomes 270.
    double d = std::atan2(-(y2 - y1), x2 - x1) * 180.0 / kPi;
    return d < 0 ? d + 360 : d;
}
double point_distance(double x1, double y1, double x2, double y2) { return std::hypot(x2 - x1, y2 - y1); }
// Right angles are answered exactly, because the cosine of 90 degrees computed in floating point
// is a tiny number and not 0. fmod keeps the sign of `dir`, so negative angles are lifted: -90
// becomes 270 and gives 0.
double lengthdir_x(double len, double dir) {
    double m = std::fmod(dir, 360.0);
    if (m < 0) m += 360;
    if (m == 90 || m == 270) return 0;
    if (m == 0) return len;
    if (m == 180) return -len;
    return len * std::cos(m * kPi / 180.0);
}
// The sign is turned because y grows downwards: length 10 at 90 degrees gives -10, which is up.
double lengthdir_y(double len, double dir) {
    double m = std::fmod(dir, 360.0);
    if (m < 0) m += 360;
    if (m == 0 || m == 180) return 0;
    if (m == 90) return -len;
    if (m == 270) return len;
    return -len * std::sin(m * kPi / 180.0);
}
double angle_difference(double a, double b) {
    // Shifting by 180 before the wrap and back after it brings the result into -180 up to, but not
    // including, 180. For 10 and 350: -340 + 180 = -160, lifted to 200, result 20. Opposite
    // directions give -180.
    double d = std::fmod(a - b + 180.0, 360.0);
    if (d < 0) d += 360;
    return d - 180.0;
}

// ---- random

double random(double n) { return engine().random.random(n); }
double random_range(double a, double b) { return engine().random.randomRange(a, b); }
long irandom(long n) { return engine().random.irandom(n); }
long irandom_range(long a, long b) { return engine().random.irandomRange(a, b); }
void randomize() { engine().random.randomize(); }

// ---- rooms and views

int room() { return engine().room(); }
const std::string& room_name() { return engine().roomName(); }
int room_get_index(const std::string& name) { return engine().roomIndex(name); }
std::string room_get_name(int index) {
    const RoomDef* d = engine().roomDef(index);
    return d ? d->name : std::string();
}
void room_goto(int index) { engine().gotoRoom(index); }
// Next and previous go by room index, not by the exits the rooms set.
void room_goto_next() { engine().gotoRoom(engine().room() + 1); }
void room_goto_previous() { engine().gotoRoom(engine().room() - 1); }
int room_width() { return engine().roomWidth(); }
int room_height() { return engine().roomHeight(); }
double room_speed() { return engine().roomSpeed(); }
void set_room_speed(double fps) { engine().setRoomSpeed(fps); }
// Without an enabled view the four getters describe the whole room: origin 0, 0 and the room's
// size.
double view_xview() { return engine().view().enabled ? engine().view().x : 0; }
double view_yview() { return engine().view().enabled ? engine().view().y : 0; }
double view_wview() { return engine().view().enabled ? engine().view().w : engine().roomWidth(); }
double view_hview() { return engine().view().enabled ? engine().view().h : engine().roomHeight(); }
void view_set(double x, double y) {
    engine().view().x = x;
    engine().view().y = y;
}
// Maps the pointer from the view's port on the screen into the room. With view x 100, width 320
// and a port 640 wide starting at 0, a pointer at 320 gives 100 + 320 * 320 / 640 = 260. A port of
// width 0 cannot be divided by, so the raw position is returned then, as it is without a view.
double mouse_x() {
    const RoomView& v = engine().view();
    const double sx = engine().input.mouseX();
    return v.enabled && v.wport != 0 ? v.x + (sx - v.xport) * v.w / v.wport : sx;
}
double mouse_y() {
    const RoomView& v = engine().view();
    const double sy = engine().input.mouseY();
    return v.enabled && v.hport != 0 ? v.y + (sy - v.yport) * v.h / v.hport : sy;
}
void game_end() { engine().requestQuit(); }

// ---- sprites

int sprite_find(std::string_view name) { return engine().sprites.find(name); }
namespace {
const Sprite* spr(int s) { return engine().sprites.valid(s) ? &engine().sprites.get(s) : nullptr; }
}  // namespace
int sprite_get_width(int s) { return spr(s) ? spr(s)->w : 0; }
int sprite_get_height(int s) { return spr(s) ? spr(s)->h : 0; }
int sprite_get_xoffset(int s) { return spr(s) ? spr(s)->xorig : 0; }
int sprite_get_yoffset(int s) { return spr(s) ? spr(s)->yorig : 0; }
int sprite_get_number(int s) { return spr(s) ? spr(s)->frames : 0; }

// ---- drawing

void draw_set_color(Color c) { ds().color = c; }
Color draw_get_color() { return ds().color; }
void draw_set_alpha(double a) { ds().alpha = std::clamp(a, 0.0, 1.0); }
double draw_get_alpha() { return ds().alpha; }
void draw_set_font(int font) { ds().font = font; }
int draw_get_font() { return ds().font; }
void draw_set_halign(HAlign h) { ds().halign = h; }
void draw_set_valign(VAlign v) { ds().valign = v; }
void draw_set_blend_mode(Blend b) {
    // Colour and alpha are copied into the ops, while the blend mode travels as an op of its own;
    // setting the mode already in force queues nothing.
    if (ds().blend == b) return;
    ds().blend = b;
    push(SetBlend{b});
}

namespace {
int frameOf(int s, double frame) {
    const Sprite* p = spr(s);
    if (!p || p->frames <= 0) return 0;
    // Rounds down first, so that fractions and negatives wrap in order: with 4 frames 5.7 gives 5
    // and then 1, and -0.5 gives -1 and then 3. % keeps the sign in C++, hence the correction
    // after it.
    int f = int(std::floor(frame)) % p->frames;
    return f < 0 ? f + p->frames : f;
}
}  // namespace

void draw_sprite(int s, double frame, double x, double y) {
    draw_sprite_ext(s, frame, x, y, 1, 1, 0, c_white, ds().alpha);
}

namespace {
// Leaves the angle and the source rectangle at DrawSprite's defaults; callers that need them fill
// them in.
DrawSprite spriteOp(int s, double frame, double x, double y, double xscale, double yscale, Color color,
                    double alpha) {
    DrawSprite d;
    d.sprite = s;
    d.frame = frameOf(s, frame);
    d.x = x;
    d.y = y;
    d.xscale = xscale;
    d.yscale = yscale;
    d.color = color;
    d.alpha = alpha;
    return d;
}
}  // namespace

void draw_sprite_ext(int s, double frame, double x, double y, double xscale, double yscale, double angle,
                     Color color, double alpha) {
    if (!spr(s)) return;
    DrawSprite d = spriteOp(s, frame, x, y, xscale, yscale, color, alpha);
    d.angle = angle;
    push(d);
}

void draw_sprite_part_ext(int s, double frame, int left, int top, int w, int h, double x, double y,
                          double xscale, double yscale, Color color, double alpha) {
    if (!spr(s) || w <= 0 || h <= 0) return;
    DrawSprite d = spriteOp(s, frame, x, y, xscale, yscale, color, alpha);
    d.left = left;
    d.top = top;
    d.w = w;
    d.h = h;
    push(d);
}

void draw_sprite_stretched_ext(int s, double frame, double x, double y, double w, double h, Color color,
                               double alpha) {
    const Sprite* p = spr(s);
    if (!p) return;
    // The size becomes a scale: a sprite 20 wide stretched to 100 gets 5. One with no width or
    // height is dropped by the size check in draw_sprite_part_ext().
    draw_sprite_part_ext(s, frame, 0, 0, p->w, p->h, x, y, w / p->w, h / p->h, color, alpha);
}

namespace {
// The text is copied into the op, since the queue may outlive the characters behind the caller's
// string_view.
DrawText textOp(double x, double y, std::string_view text) {
    DrawText t;
    t.font = ds().font;
    t.x = x;
    t.y = y;
    t.text = std::string(text);
    t.halign = ds().halign;
    t.valign = ds().valign;
    t.color = ds().color;
    t.alpha = ds().alpha;
    return t;
}
}  // namespace

void draw_text(double x, double y, std::string_view text) { push(textOp(x, y, text)); }

void draw_text_transformed(double x, double y, std::string_view text, double xscale, double yscale, double angle) {
    DrawText t = textOp(x, y, text);
    t.xscale = xscale;
    t.yscale = yscale;
    t.angle = angle;
    push(t);
}

void draw_text_color(double x, double y, std::string_view text, Color c, double alpha) {
    DrawText t = textOp(x, y, text);
    t.color = c;
    t.alpha = alpha;
    push(t);
}

// Alignment is forced to left and top, so the position means the same whatever draw_set_halign()
// and draw_set_valign() have set.
void draw_char_ext(double x, double y, char32_t c, double xscale, double yscale, double angle) {
    DrawText t = textOp(x, y, utf8_encode(c));
    t.halign = HAlign::Left;
    t.valign = VAlign::Top;
    t.xscale = xscale;
    t.yscale = yscale;
    t.angle = angle;
    t.literal = true;
    push(t);
}

void draw_rectangle(double x1, double y1, double x2, double y2, bool outline) {
    draw_rectangle_color(x1, y1, x2, y2, ds().color, outline);
}

// Corners may come in any order; they are sorted so that x1, y1 is the top left.
void draw_rectangle_color(double x1, double y1, double x2, double y2, Color c, bool outline) {
    DrawRect r;
    r.x1 = std::min(x1, x2);
    r.y1 = std::min(y1, y2);
    r.x2 = std::max(x1, x2);
    r.y2 = std::max(y1, y2);
    r.color = c;
    r.alpha = ds().alpha;
    r.outline = outline;
    push(r);
}

void draw_roundrect_ext(double x1, double y1, double x2, double y2, double rx, double ry, bool outline) {
    DrawRect r;
    r.x1 = std::min(x1, x2);
    r.y1 = std::min(y1, y2);
    r.x2 = std::max(x1, x2);
    r.y2 = std::max(y1, y2);
    r.color = ds().color;
    r.alpha = ds().alpha;
    r.outline = outline;
    r.rx = rx;
    r.ry = ry;
    push(r);
}

void draw_line(double x1, double y1, double x2, double y2) { draw_line_width(x1, y1, x2, y2, 1); }

void draw_line_width(double x1, double y1, double x2, double y2, double w) {
    push(DrawLine{x1, y1, x2, y2, w, ds().color, ds().alpha});
}

void draw_circle(double x, double y, double r, bool outline) {
    push(DrawCircle{x, y, r, ds().color, ds().alpha, outline});
}

void draw_triangle(double x1, double y1, double x2, double y2, double x3, double y3) {
    push(DrawTriangle{x1, y1, x2, y2, x3, y3, ds().color, ds().alpha});
}

void draw_clear(Color c) { push(SurfaceClear{c, 1}); }
void draw_clear_alpha(Color c, double alpha) { push(SurfaceClear{c, alpha}); }

// Measures in the current font without any scale; callers that draw with a scale must multiply it
// in themselves.
int char_width(char32_t c) {
    auto& fonts = engine().fonts;
    return fonts.valid(ds().font) ? fonts.advance(ds().font, c) : 0;
}

int string_width(std::string_view text) {
    auto& fonts = engine().fonts;
    return fonts.valid(ds().font) ? fonts.textWidth(ds().font, text) : 0;
}

int string_height(std::string_view text) {
    auto& fonts = engine().fonts;
    return fonts.valid(ds().font) ? fonts.textHeight(ds().font, text) : 0;
}

// ---- surfaces

int surface_create(int w, int h) {
    // The id is the position in the list. A new surface gets a new entry and surface_free() leaves
    // the old one in place, so the ids of other surfaces hold. Sizes below 1 are raised to 1.
    auto& v = engine().draw.surfaces;
    v.push_back({std::max(1, w), std::max(1, h), true});
    return int(v.size()) - 1;
}
bool surface_exists(int s) {
    auto& v = engine().draw.surfaces;
    return s >= 0 && size_t(s) < v.size() && v[size_t(s)].alive;
}
void surface_set_target(int s) {
    if (!surface_exists(s)) return;
    ds().target = s;
    push(SurfaceTarget{s});
}
void surface_reset_target() {
    ds().target = -1;
    push(SurfaceTarget{-1});
}
void surface_free(int s) {
    if (!surface_exists(s)) return;
    // From here on surface_exists() refuses the id, while the release itself is queued like the
    // draws issued before it.
    engine().draw.surfaces[size_t(s)].alive = false;
    push(SurfaceFree{s});
}
void draw_surface_ext(int s, double x, double y, double xscale, double yscale, double angle, Color c, double alpha) {
    if (!surface_exists(s)) return;
    push(DrawSurface{s, x, y, xscale, yscale, angle, c, alpha});
}

// ---- input

bool keyboard_check(int key) { return engine().input.check(key); }
bool keyboard_check_pressed(int key) { return engine().input.checkPressed(key); }
bool keyboard_check_released(int key) { return engine().input.checkReleased(key); }
void keyboard_clear(int key) { engine().input.clearKey(key); }
bool gamepad_button_check(PadButton b) { return engine().input.padCheck(b); }
bool gamepad_button_check_pressed(PadButton b) { return engine().input.padPressed(b); }

// ---- audio

int sound_find(std::string_view name) { return engine().sounds.find(name); }
int audio_play_sound(int snd, int priority, bool loop) { return engine().audio.play(snd, priority, loop); }
// The area music passes the index from sound_find() to these calls, not the value
// audio_play_sound() returned, so they must keep accepting a sound index.
void audio_stop_sound(int id) { engine().audio.stop(id); }
void audio_stop_all() { engine().audio.stopAll(); }
void audio_pause_sound(int id) { engine().audio.pause(id); }
void audio_resume_sound(int id) { engine().audio.resume(id); }
void audio_pause_all() { engine().audio.pauseAll(); }
void audio_resume_all() { engine().audio.resumeAll(); }
bool audio_is_playing(int id) { return engine().audio.isPlaying(id); }
bool audio_is_paused(int id) { return engine().audio.isPaused(id); }
void audio_sound_gain(int id, double gain, double ms) { engine().audio.setGain(id, gain, ms); }
double audio_sound_get_gain(int id) { return engine().audio.gain(id); }
void audio_sound_pitch(int id, double pitch) { engine().audio.setPitch(id, pitch); }

// ---- window

void window_set_size(int w, int h) {
    Window& win = engine().window;
    // An unchanged size returns early, so `changed` is raised only for a real difference;
    // SdlWindow::apply() acts on that flag and clears it.
    if (win.width == w && win.height == h) return;
    win.width = w;
    win.height = h;
    win.changed = true;
}
void window_set_caption(const std::string& caption) {
    Window& win = engine().window;
    if (win.caption == caption) return;
    win.caption = caption;
    win.changed = true;
}
const std::string& window_get_caption() { return engine().window.caption; }
void window_set_fullscreen(bool on) {
    Window& win = engine().window;
    if (win.fullscreen == on) return;
    win.fullscreen = on;
    win.changed = true;
}
bool window_get_fullscreen() { return engine().window.fullscreen; }

}  // namespace rt
