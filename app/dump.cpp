/*
 * Builds one JSON object from the engine's frame, room, window caption, instances and sounds and
 * writes it over whatever the file held. The globals come from the shared `global`, not from the
 * engine passed in.
 */
#include "app/dump.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "core/globals.h"
#include "runtime/engine.h"

namespace qm {

bool write_dump(const rt::Engine& e, const std::string& path, const std::string& ended) {
    nlohmann::json d;
    d["frame"] = e.frame();
    d["room"] = e.roomName();
    d["room_index"] = e.room();
    d["ended"] = ended;
    d["caption"] = e.window.caption;
    d["globals"] = globals_to_json(global);
    nlohmann::json inst = nlohmann::json::array();
    for (const rt::GameObject* o : e.allInstances()) {
        // The box lets a replay's tools see what the soul must keep clear of.
        const rt::Box b = o->bbox();
        inst.push_back({{"id", o->id}, {"type", o->typeName()}, {"x", o->x}, {"y", o->y},
                        {"depth", o->depth}, {"visible", o->visible},
                        {"bbox", {b.left, b.top, b.right, b.bottom}},
                        {"fields", o->fieldsJson()}});
    }
    d["instances"] = inst;
    nlohmann::json sounds = nlohmann::json::array();
    for (const rt::SoundInstance& s : e.audio.instances()) {
        // A sound id the store doesn't know is written with an empty name; get is called only once
        // valid has accepted the id.
        sounds.push_back({{"name", e.sounds.valid(s.sound) ? e.sounds.get(s.sound).name : std::string()},
                          {"playing", true},
                          {"paused", s.paused},
                          {"loop", s.loop},
                          {"gain", e.audio.gain(s.id)}});
    }
    d["sounds"] = sounds;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    // An indent of -1 keeps the object on one line. The replace handler swaps invalid UTF-8 for
    // U+FFFD, where the default handler would throw.
    out << d.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
    return bool(out);
}

}  // namespace qm
