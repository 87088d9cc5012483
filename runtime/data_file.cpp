#include "runtime/data_file.h"

#include <charconv>
#include <cmath>

#include "runtime/files.h"

namespace rt {

bool read_data_file(const std::string& path, std::string& text, std::string& error) {
    std::string why;
    auto content = read_regular_file(path, why);
    if (!content) {
        error = path + ": " + why;
        return false;
    }
    if (content->find_first_not_of(" \t\r\n") == std::string::npos) {
        error = path + ": the file is empty";
        return false;
    }
    int line = 1;
    for (size_t i = 0; i < content->size(); ++i) {
        const char c = (*content)[i];
        if (c == '\0') {
            error = path + ":" + std::to_string(line) + ": a NUL byte; the file is not text";
            return false;
        }
        if (c == '\r' && (i + 1 == content->size() || (*content)[i + 1] != '\n')) {
            error = path + ":" + std::to_string(line) + ": a line ends with a bare CR; use LF or CR LF line ends";
            return false;
        }
        if (c == '\n') ++line;
    }
    if (content->back() != '\n') {
        error = path + ":" + std::to_string(line) + ": the last line has no line end; the file may be cut short";
        return false;
    }
    text = std::move(*content);
    return true;
}

std::vector<std::string> data_lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t nl = text.find('\n', start);
        if (nl == std::string::npos) nl = text.size();
        size_t end = nl > start && text[nl - 1] == '\r' ? nl - 1 : nl;
        lines.push_back(text.substr(start, end - start));
        start = nl + 1;
    }
    return lines;
}

bool data_number(const std::string& word, double lo, double hi, double& out) {
    if (word.empty()) return false;
    const char* b = word.data();
    const char* e = b + word.size();
    if (*b == '+') ++b;
    double v = 0;
    auto r = std::from_chars(b, e, v);
    if (r.ec != std::errc() || r.ptr != e || !std::isfinite(v) || v < lo || v > hi) return false;
    out = v;
    return true;
}

}  // namespace rt
