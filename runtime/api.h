// The game's view of the runtime: free functions over the current engine,
// named as the game's scripts name these operations.
#pragma once

#include <string>
#include <string_view>

#include "runtime/engine.h"

namespace rt {

// ---- instances
template <class T>
T* instance_create(double x, double y) { return engine().create<T>(x, y); }
// Answers through the engine's list for T's static type, so it needs no T pointer. Use
// instance_first when the instance itself is wanted.
template <class T>
bool instance_exists() { return !engine().all(T::staticType()).empty(); }
template <class T>
int instance_number() { return engine().count(T::staticType()); }
template <class T>
T* instance_first() { return engine().first<T>(); }
// T has to be named at the call while fn's type is deduced, as in with<T>([](T& o) { ... }). Each
// instance is handed over by reference, so fn never sees a null.
template <class T>
void with(auto&& fn) {  // runs fn on every live instance of T, skipping ones destroyed meanwhile
    // The range is fetched once, before the first call, and destroyed() is asked just before each
    // call. If fn on the first instance destroys the third, the third is skipped. This reads
    // instances that fn may have destroyed, so their memory must stay valid until the loop ends.
    for (T* o : engine().all<T>())
        if (!o->destroyed()) fn(*o);
}
// Going through with() means that an instance whose neighbour's destroy() already took it along is
// not destroyed a second time.
template <class T>
void instance_destroy_all() { with<T>([](T& o) { o.destroy(); }); }
// Asks by id rather than by type. It suits code that keeps an id instead of a pointer across
// steps.
inline bool instance_exists_id(int id) { return engine().find(id) != nullptr; }
void event_user(GameObject& o, int n);

// ---- collision (T: the type looked for, parents included)
GameObject* instance_place_t(const GameObject& self, double x, double y, const TypeInfo& t);
// notme is the one optional argument among these untyped queries: instance_position leaves it
// null, collision_point passes its own on. The rectangle, line and circle queries have no defaults
// here, as their templates supply them.
GameObject* instance_position_t(double x, double y, const TypeInfo& t, const GameObject* notme = nullptr);
GameObject* collision_rectangle_t(double x1, double y1, double x2, double y2, const TypeInfo& t,
                                  bool precise, const GameObject* notme);
GameObject* collision_line_t(double x1, double y1, double x2, double y2, const TypeInfo& t,
                             bool precise, const GameObject* notme);
GameObject* collision_circle_t(double x, double y, double r, const TypeInfo& t, bool precise,
                               const GameObject* notme);
bool instances_overlap(const GameObject& a, const GameObject& b);  // masks at their positions
bool instances_overlap_at(const GameObject& a, double ax, double ay, const GameObject& b);
double distance_to_object(const GameObject& a, const GameObject& b);  // between bounding boxes
double distance_to_point(const GameObject& a, double x, double y);

// The typed wrappers below share this pattern: T::staticType() picks what to look for and
// static_cast turns the result back into T*. The cast checks nothing, so the untyped query must
// return only a T, an instance of a type derived from T, or null. Null stays null through the
// cast.
template <class T>
T* instance_place(const GameObject& self, double x, double y) {
    return static_cast<T*>(instance_place_t(self, x, y, T::staticType()));
}
// The same query as instance_place, reduced to yes or no. Call instance_place instead when the
// instance that was hit is needed, rather than asking twice.
template <class T>
bool place_meeting(const GameObject& self, double x, double y) {
    return instance_place_t(self, x, y, T::staticType()) != nullptr;
}
template <class T>
T* instance_position(double x, double y) {
    return static_cast<T*>(instance_position_t(x, y, T::staticType()));
}
// Differs from instance_position only in passing notme on, which lets a caller name itself as the
// instance to leave out.
template <class T>
T* collision_point(double x, double y, const GameObject* notme = nullptr) {
    return static_cast<T*>(instance_position_t(x, y, T::staticType(), notme));
}
// precise comes before notme, so a caller that passes itself must write out precise too:
// collision_rectangle<T>(x1, y1, x2, y2, false, &self).
template <class T>
T* collision_rectangle(double x1, double y1, double x2, double y2, bool precise = false,
                       const GameObject* notme = nullptr) {
    return static_cast<T*>(collision_rectangle_t(x1, y1, x2, y2, T::staticType(), precise, notme));
}
template <class T>
T* collision_line(double x1, double y1, double x2, double y2, bool precise = false,
                  const GameObject* notme = nullptr) {
    return static_cast<T*>(collision_line_t(x1, y1, x2, y2, T::staticType(), precise, notme));
}
// A pointer converts silently to bool. collision_circle<T>(x, y, r, &self) therefore compiles but
// means precise = true with no notme; the flag has to be given first, as for the rectangle and
// line.
template <class T>
T* collision_circle(double x, double y, double r, bool precise = false, const GameObject* notme = nullptr) {
    return static_cast<T*>(collision_circle_t(x, y, r, T::staticType(), precise, notme));
}
bool place_free(const GameObject& self, double x, double y);  // no solid instance there

// ---- maths
double point_direction(double x1, double y1, double x2, double y2);
double point_distance(double x1, double y1, double x2, double y2);
double lengthdir_x(double len, double dir);
double lengthdir_y(double len, double dir);
double angle_difference(double a, double b);

// ---- random
double random(double n);
double random_range(double a, double b);
long irandom(long n);
long irandom_range(long a, long b);
// Draws from the engine's own generator. T is deduced from the braces, so the items must share one
// type: choose({1, 2}) gives an int, while mixed numbers need the type named, as in
// choose<double>({1, 2.5}).
template <class T>
T choose(std::initializer_list<T> items) { return engine().random.choose(items); }
void randomize();

// ---- rooms and views
int room();
// Returned by reference, unlike room_get_name, which returns a fresh string. Copy it to keep the
// name while the room may change.
const std::string& room_name();
int room_get_index(const std::string& name);
std::string room_get_name(int index);
void room_goto(int index);
void room_goto_next();
void room_goto_previous();
int room_width();
int room_height();
double room_speed();
void set_room_speed(double fps);
double view_xview();
double view_yview();
double view_wview();
double view_hview();
void view_set(double x, double y);
// The mouse pointer in room coordinates, through the room's view.
double mouse_x();
double mouse_y();
void game_end();

// ---- sprites
int sprite_find(std::string_view name);  // -1 when unknown
// These getters take the index that sprite_find returns, so test that result for -1 before passing
// it on.
int sprite_get_width(int spr);
int sprite_get_height(int spr);
int sprite_get_xoffset(int spr);
int sprite_get_yoffset(int spr);
int sprite_get_number(int spr);

// ---- drawing (appends to the frame's draw list)
void draw_set_color(Color c);
// Lets a drawing routine put back what it found: keep Color old = draw_get_color(), set and draw,
// then draw_set_color(old). Alpha and font have getters for the same use; the alignments and the
// blend mode have none here.
Color draw_get_color();
void draw_set_alpha(double a);
double draw_get_alpha();
void draw_set_font(int font);
int draw_get_font();
void draw_set_halign(HAlign h);
void draw_set_valign(VAlign v);
void draw_set_blend_mode(Blend b);
// Drawing from onDrawGui goes to the 640 x 480 screen; the engine sets it.
void draw_sprite(int spr, double frame, double x, double y);
void draw_sprite_ext(int spr, double frame, double x, double y, double xscale, double yscale,
                     double angle, Color color, double alpha);
void draw_sprite_part_ext(int spr, double frame, int left, int top, int w, int h, double x, double y,
                          double xscale, double yscale, Color color, double alpha);
void draw_sprite_stretched_ext(int spr, double frame, double x, double y, double w, double h,
                               Color color, double alpha);
void draw_text(double x, double y, std::string_view text);
void draw_text_transformed(double x, double y, std::string_view text, double xscale, double yscale,
                           double angle);
void draw_text_color(double x, double y, std::string_view text, Color c, double alpha);
// One character, "#" included, with scale and angle.
void draw_char_ext(double x, double y, char32_t c, double xscale, double yscale, double angle);
void draw_rectangle(double x1, double y1, double x2, double y2, bool outline);
void draw_rectangle_color(double x1, double y1, double x2, double y2, Color c, bool outline);
void draw_roundrect_ext(double x1, double y1, double x2, double y2, double rx, double ry, bool outline);
void draw_line(double x1, double y1, double x2, double y2);
void draw_line_width(double x1, double y1, double x2, double y2, double w);
void draw_circle(double x, double y, double r, bool outline);
void draw_triangle(double x1, double y1, double x2, double y2, double x3, double y3);
void draw_clear(Color c);  // current target (screen or surface)
void draw_clear_alpha(Color c, double alpha);

// Text measures in the current font.
int char_width(char32_t c);              // advance of one character
int string_width(std::string_view text);   // widest line, "#" breaks lines
int string_height(std::string_view text);

// Surfaces.
int surface_create(int w, int h);
bool surface_exists(int s);
void surface_set_target(int s);
void surface_reset_target();
void surface_free(int s);
void draw_surface_ext(int s, double x, double y, double xscale, double yscale, double angle, Color c,
                      double alpha);

// ---- input
bool keyboard_check(int key);
bool keyboard_check_pressed(int key);
bool keyboard_check_released(int key);
void keyboard_clear(int key);
bool gamepad_button_check(PadButton b);
bool gamepad_button_check_pressed(PadButton b);

// ---- audio
int sound_find(std::string_view name);  // -1 when unknown
// snd is an index as sound_find gives it, so check for -1 first. The result and snd are both int,
// and the compiler will not notice when one is used for the other.
int audio_play_sound(int snd, int priority, bool loop);
void audio_stop_sound(int id);
void audio_stop_all();
void audio_pause_sound(int id);
void audio_resume_sound(int id);
void audio_pause_all();
void audio_resume_all();
bool audio_is_playing(int id);
bool audio_is_paused(int id);
void audio_sound_gain(int id, double gain, double ms);
double audio_sound_get_gain(int id);
void audio_sound_pitch(int id, double pitch);

// ---- window
void window_set_size(int w, int h);
void window_set_caption(const std::string& caption);
const std::string& window_get_caption();
void window_set_fullscreen(bool on);
bool window_get_fullscreen();

}  // namespace rt
