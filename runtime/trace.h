// The event trace of a run: one JSON object a line,
// {"frame":F,"event":E,...}. Off unless a file is given.
#pragma once

#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

namespace rt {

class Trace {
public:
    ~Trace();
    bool open(const std::string& path);
    bool enabled() const { return file_ != nullptr; }
    void setFrame(long frame) { frame_ = frame; }
    void emit(const std::string& event, nlohmann::json data = nlohmann::json::object());
    void close();

private:
    std::FILE* file_ = nullptr;
    long frame_ = 0;
};

}  // namespace rt
