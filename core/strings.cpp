/*
 * Text functions that count in characters. Those that deal in positions or lengths decode the
 * UTF-8 into code points, work on indexes from 0 and convert at the edges; string_count and
 * string_lower can work on the bytes directly.
 */
#include "core/strings.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "runtime/utf8.h"

namespace qm {

namespace {

// A [from, to) range of characters, both clamped to the text.
std::u32string slice(const std::u32string& u, long from, long to) {
    from = std::max(0L, from);
    to = std::min(long(u.size()), to);
    return from < to ? u.substr(size_t(from), size_t(to - from)) : std::u32string();
}

}  // namespace

int string_length(std::string_view s) { return int(rt::utf8_decode(s).size()); }

std::string string_char_at(std::string_view s, int pos) {
    std::u32string u = rt::utf8_decode(s);
    if (pos < 1 || size_t(pos) > u.size()) return "";
    return rt::utf8_encode(u[size_t(pos) - 1]);
}

std::string string_copy(std::string_view s, int pos, int count) {
    if (count <= 0) return "";
    // With "hello", pos 4 and count 5, from is 3 and the end 8 is clamped to 5, giving "lo". A pos
    // below 1 is raised first and does not shorten the count.
    long from = std::max(1, pos) - 1L;
    return rt::utf8_encode(slice(rt::utf8_decode(s), from, from + count));
}

int string_pos(std::string_view sub, std::string_view s) {
    std::u32string u = rt::utf8_decode(s), w = rt::utf8_decode(sub);
    // find() would report an empty text at index 0, which would come out as position 1.
    if (w.empty()) return 0;
    size_t at = u.find(w);
    return at == std::u32string::npos ? 0 : int(at) + 1;
}

int string_count(std::string_view sub, std::string_view s) {
    // An empty text would match without moving on, and the loop below would not end.
    if (sub.empty()) return 0;
    int n = 0;
    // Stepping by the whole match makes "aa" count twice in "aaaa". Bytes suffice because valid
    // UTF-8 cannot match in the middle of a character.
    for (size_t at = s.find(sub); at != std::string_view::npos; at = s.find(sub, at + sub.size())) ++n;
    return n;
}

std::string string_lower(std::string_view s) {
    std::string out(s);
    // Bytes of multi-byte characters lie above the ASCII range, so they pass through untouched.
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return out;
}

std::string string_num(double v) {
    char buf[64];
    if (!std::isfinite(v)) return v != v ? "nan" : (v > 0 ? "inf" : "-inf");
    if (v == std::trunc(v)) {
        // Negative zero equals 0 and is replaced here; otherwise it would print as "-0".
        std::snprintf(buf, sizeof buf, "%.0f", v == 0 ? 0.0 : v);
    } else {
        std::snprintf(buf, sizeof buf, "%.2f", v);
    }
    return buf;
}

}  // namespace qm
