/*
 * Appends events to a file as one JSON object a line, each stamped with the frame number last set;
 * while no file is open, emitting does nothing.
 */
#include "runtime/trace.h"

namespace rt {

Trace::~Trace() { close(); }

bool Trace::open(const std::string& path) {
    close();
    file_ = std::fopen(path.c_str(), "w");
    return file_ != nullptr;
}

void Trace::emit(const std::string& event, nlohmann::json data) {
    if (!file_) return;
    using nlohmann::json;
    // The replace handler turns invalid UTF-8 into U+FFFD; the default handler would throw from
    // the middle of a trace call.
    const auto dump = [](const json& j) { return j.dump(-1, ' ', false, json::error_handler_t::replace); };
    std::string line = "{\"frame\":" + std::to_string(frame_) + ",\"event\":" + dump(json(event));
    if (data.is_object()) {
        for (auto it = data.begin(); it != data.end(); ++it) {
            if (it.key() == "frame" || it.key() == "event") continue;  // ours stand
            line += ',' + dump(json(it.key())) + ':' + dump(it.value());
        }
    } else if (!data.is_null()) {
        line += ",\"data\":" + dump(data);
    }
    line += "}\n";
    std::fputs(line.c_str(), file_);
    // Flushed line by line, so the events before a crash are already handed to the system.
    std::fflush(file_);
}

void Trace::close() {
    if (file_) std::fclose(file_);
    file_ = nullptr;
}

}  // namespace rt
