/*
 * Parses the keys and values of placement fields strictly: the whole text must match, and a
 * refusal is a plain false. The index parsers strip the name from the front of the key, take one
 * or two bracketed numbers off what is left and demand that nothing remains.
 */
#include "overworld/fields.h"

#include <charconv>
#include <cmath>

namespace qm {

namespace {

bool parseLong(std::string_view s, long& out) {
    if (s.empty()) return false;
    // An overflow sets ec, and a tail such as "2x" leaves ptr short of the end, so both are
    // refused.
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// Reads "[N]" at the front of `s` and drops it.
bool takeIndex(std::string_view& s, long size, long& out) {
    if (s.size() < 3 || s.front() != '[') return false;
    size_t close = s.find(']');
    if (close == std::string_view::npos) return false;
    // For "[12]", close is 3 and the two characters between are parsed. An index out of range is
    // still written to out, so callers must look at the result first.
    if (!parseLong(s.substr(1, close - 1), out) || out < 0 || out >= size) return false;
    s.remove_prefix(close + 1);
    return true;
}

}  // namespace

bool field_number(std::string_view value, double& out) {
    if (value.empty()) return false;
    const char* b = value.data();
    const char* e = b + value.size();
    // from_chars takes no leading plus, so it is skipped; a lone "+" then leaves nothing to parse
    // and fails.
    if (*b == '+') ++b;
    double v = 0;
    auto r = std::from_chars(b, e, v);
    // from_chars also reads "inf" and "nan", hence the isfinite check. out is untouched on
    // failure.
    if (r.ec != std::errc() || r.ptr != e || !std::isfinite(v)) return false;
    out = v;
    return true;
}

bool field_flag(std::string_view value, bool& out) {
    if (value != "0" && value != "1") return false;
    out = value == "1";
    return true;
}

bool field_index(std::string_view key, std::string_view name, long size, long& i) {
    if (!key.starts_with(name)) return false;
    key.remove_prefix(name.size());
    return takeIndex(key, size, i) && key.empty();
}

bool field_index2(std::string_view key, std::string_view name, long size, long& i, long& j) {
    if (!key.starts_with(name)) return false;
    key.remove_prefix(name.size());
    return takeIndex(key, size, i) && takeIndex(key, size, j) && key.empty();
}

bool field_exit_letter(std::string_view value) {
    return value == "A" || value == "B" || value == "C" || value == "D" || value == "X";
}

}  // namespace qm
