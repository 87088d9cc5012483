/*
 * Reads and writes an object's named fields through one chain of calls, so a single declaration
 * serves both directions. The factory that starts the chain fixes the mode. When reading, a call
 * stores its value in json_; when setting, it compares its name with the parsed key and tries the
 * text on a match. The outcome is then asked of taken() or json(), and a refused value leaves the
 * field as it was.
 */
#include "runtime/fields.h"

#include <charconv>
#include <cmath>

namespace rt {

namespace {

// Takes a decimal whole number and nothing else: empty text, a leading plus or blank, trailing
// characters and a value too large for long all fail.
bool parseLong(std::string_view s, long& out) {
    if (s.empty()) return false;
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// "name[3][4]" into "name" and {3, 4}; false for a malformed key.
bool splitKey(std::string_view key, std::string_view& name, std::vector<long>& indices) {
    // For "name[3][4]", open is 4 and rest is "[3][4]"; the loop takes "3", cuts rest to "[4]",
    // takes "4" and ends on empty text. A key without a bracket yields no indices.
    size_t open = key.find('[');
    name = key.substr(0, open);
    if (name.empty()) return false;
    std::string_view rest = open == std::string_view::npos ? std::string_view() : key.substr(open);
    while (!rest.empty()) {
        size_t close = rest.find(']');
        long i = 0;
        // The first test also catches text after a bracket, as in "a[1]x", and keeps close - 1
        // from wrapping when rest starts with ']'.
        if (rest.front() != '[' || close == std::string_view::npos || !parseLong(rest.substr(1, close - 1), i))
            return false;
        indices.push_back(i);
        rest.remove_prefix(close + 1);
    }
    return true;
}

}  // namespace

bool positive(double v) { return v > 0; }
bool whole(double v) { return v == std::floor(v); }

bool parse_field_number(std::string_view value, double& out) {
    if (value.empty()) return false;
    const char* b = value.data();
    const char* e = b + value.size();
    // from_chars accepts a minus but no plus, so the plus is stepped over here.
    if (*b == '+') ++b;
    double v = 0;
    auto r = std::from_chars(b, e, v);
    // from_chars also reads "inf" and "nan", which the finite test turns away.
    if (r.ec != std::errc() || r.ptr != e || !std::isfinite(v)) return false;
    out = v;
    return true;
}

bool parse_field_flag(std::string_view value, bool& out) {
    if (value != "0" && value != "1") return false;
    out = value == "1";
    return true;
}

bool parse_field_int(std::string_view value, int& out) {
    long v = 0;
    // The range is symmetric, so -2147483648 is refused although an int could hold it.
    if (!parseLong(value, v) || v < -2147483647L || v > 2147483647L) return false;
    out = int(v);
    return true;
}

Fields Fields::setting(std::string_view key, std::string_view value) {
    Fields f;
    // value_ and keyName_ are views: the caller's key and value must outlive the returned Fields.
    f.value_ = value;
    // A malformed key leaves an empty name, which matches no named field, so taken() stays false.
    if (!splitKey(key, f.keyName_, f.indices_)) f.keyName_ = {};
    return f;
}

Fields Fields::reading() {
    Fields f;
    f.reading_ = true;
    return f;
}

Fields& Fields::operator()(std::string_view name, double& v, NumberCheck ok) {
    if (reading_) {
        json_[std::string(name)] = v;
    } else if (name == keyName_) {
        double n = 0;
        // An indexed key such as "stage[0]" is refused for a single value. Parsing into n first
        // keeps v unchanged when the check fails.
        taken_ = indices_.empty() && parse_field_number(value_, n) && (!ok || ok(n));
        if (taken_) v = n;
    }
    return *this;
}

Fields& Fields::operator()(std::string_view name, int& v) {
    if (reading_) {
        json_[std::string(name)] = v;
    } else if (name == keyName_) {
        // The second argument is the index depth, which matters to the list version of assign and
        // is ignored for single values.
        taken_ = indices_.empty() && assign(v, 0);
    }
    return *this;
}

Fields& Fields::operator()(std::string_view name, bool& v) {
    if (reading_) {
        json_[std::string(name)] = v;
    } else if (name == keyName_) {
        taken_ = indices_.empty() && assign(v, 0);
    }
    return *this;
}

Fields& Fields::operator()(std::string_view name, std::string& v, TextCheck ok) {
    if (reading_) {
        json_[std::string(name)] = v;
    } else if (name == keyName_) {
        taken_ = indices_.empty() && (!ok || ok(value_));
        if (taken_) v = std::string(value_);
    }
    return *this;
}

Fields& Fields::operator()(std::string_view name, std::uint32_t& colour) {
    if (reading_) {
        json_[std::string(name)] = colour;
    } else if (name == keyName_) {
        taken_ = indices_.empty() && assign(colour, 0);
    }
    return *this;
}

bool Fields::assign(std::uint32_t& v, std::size_t) const {
    long n = 0;
    // A colour has 24 bits and is written in decimal: "16777215" is the largest accepted.
    if (!parseLong(value_, n) || n < 0 || n > 0xFFFFFFL) return false;
    v = std::uint32_t(n);
    return true;
}

Fields& Fields::property(std::string_view name, double value, const std::function<void(double)>& set,
                         NumberCheck ok) {
    if (reading_) {
        json_[std::string(name)] = value;
    } else if (name == keyName_) {
        double n = 0;
        taken_ = indices_.empty() && parse_field_number(value_, n) && (!ok || ok(n));
        // The setter runs once the value has passed, so it is never handed a refused number.
        if (taken_) set(n);
    }
    return *this;
}

Fields& Fields::pages(std::string_view name, PageTable& table, int size) {
    if (reading_) {
        nlohmann::json out = nlohmann::json::object();
        for (const auto& [at, text] : table)
            out[std::to_string(at.first) + "," + std::to_string(at.second)] = text;
        json_[std::string(name)] = out;
    } else if (name == keyName_) {
        // Both indices are checked against size before they are narrowed to int. "msg_act[1][0]"
        // sets entry {1, 0}, creating or replacing it; reading shows the same entry as "1,0".
        taken_ = indices_.size() == 2 && indices_[0] >= 0 && indices_[0] < size && indices_[1] >= 0 &&
                 indices_[1] < size;
        if (taken_) table[{int(indices_[0]), int(indices_[1])}] = std::string(value_);
    }
    return *this;
}

}  // namespace rt
