// Small scripts that objects of every subsystem call.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "runtime/types.h"

namespace rt {
class GameObject;
}

namespace qm {

// Depth from the lower edge: 50000 - 10 * (y + the height of the current
// sprite), so objects lower on the screen are drawn in front.
void scr_depth(rt::GameObject& self);
// The caller's `afford`: 1 when global.gold is at least `price`, else 0.
double scr_cost(double price);
double degcos(double degrees);
double degsin(double degrees);
// Drawing colour `equal` when a == b, else `other`; menus draw their chosen entry so.
void color_selected(double a, double b, rt::Color equal, rt::Color other);
// A number given as text with a "0" in front when it is below 10 ("7" -> "07").
std::string scr_addzero(std::string_view number);
// The first live instance of the type named `type` (its descendants
// included), for types of subsystems built later; null when there is none.
rt::GameObject* instance_named(const std::string& type);
// Removes every live instance of each type named, whichever subsystem owns it.
void remove_all_named(std::initializer_list<const char*> types);
// The number of a font by its name, for draw_set_font; font 0 when the
// fonts list lacks it.
int font_named(std::string_view name);

}  // namespace qm
