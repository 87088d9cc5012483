/*
 * Small helpers without state of their own, used for drawing order, prices, angles, menu colours
 * and text. The lookups by name go through the engine's registries and answer an unknown name with
 * a fallback, so callers need no check beforehand.
 */
#include "core/helpers.h"

#include <cmath>
#include <vector>

#include "core/globals.h"
#include "runtime/api.h"
#include "runtime/files.h"

namespace qm {

// A 20 px sprite at y 100 gets 50000 - 1200 = 48800; at y 200 it gets 47800, and the smaller depth
// is drawn later, on top.
void scr_depth(rt::GameObject& self) { self.depth = 50000 - 10 * (self.y + self.sprite_height()); }

double scr_cost(double price) { return global.gold >= price ? 1 : 0; }

double degcos(double degrees) { return std::cos(degrees * M_PI / 180.0); }
double degsin(double degrees) { return std::sin(degrees * M_PI / 180.0); }

void color_selected(double a, double b, rt::Color equal, rt::Color other) {
    rt::draw_set_color(a == b ? equal : other);
}

std::string scr_addzero(std::string_view number) {
    // Text that does not parse comes back unchanged. The zero goes before the original text, so
    // "7.5" becomes "07.5".
    auto v = rt::parse_real(std::string(number));
    // Appended, not "text" + a temporary string: GCC 12 at -O3 warns falsely (-Wrestrict) on that.
    if (v && *v < 10) return std::string("0").append(number);
    return std::string(number);
}

rt::GameObject* instance_named(const std::string& type) {
    const rt::TypeInfo* t = rt::engine().registry.find(type);
    if (!t) return nullptr;
    for (rt::GameObject* o : rt::engine().all(*t))
        if (!o->destroyed()) return o;
    return nullptr;
}

void remove_all_named(std::initializer_list<const char*> types) {
    for (const char* name : types) {
        const rt::TypeInfo* t = rt::engine().registry.find(name);
        if (!t) continue;
        // The loop walks a copy, so it stays valid if destroy() changes the engine's own list.
        for (rt::GameObject* o : std::vector(rt::engine().all(*t)))
            if (!o->destroyed()) o->destroy();
    }
}

int font_named(std::string_view name) {
    int f = rt::engine().fonts.find(name);
    return f < 0 ? 0 : f;
}

}  // namespace qm
