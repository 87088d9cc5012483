// An instance's named fields, declared once beside its type. The same
// declaration serves the room files' creation fields ("key=value" through
// setField) and the state dump's `fields` object, so there is never a second
// list of them.
//
// How to declare the fields of a type:
//
//     class obj_thing : public obj_base {
//         RT_OBJECT(obj_thing, obj_base)
//     public:
//         double stage = 0;
//         std::string key;
//         std::array<double, 4> targets{};
//         void fields(rt::Fields& f) override {
//             obj_base::fields(f);                   // the parent's first
//             f("stage", stage)("key", key)("targets", targets);
//         }
//     };
//
// - Numbers (double, int), colours (rt::Color), flags (bool, written 0 or 1)
//   and strings; arrays and vectors of them, nested too ("targets[2]=5",
//   "multi_act[1][0]=..."). A vector takes only indices it already has.
// - A check refuses values a field cannot take: f("width", image_xscale,
//   rt::positive). A refused value is an error of the room file.
// - f.property("direction", direction(), [this](double d) { set_direction(d); })
//   for a value that has to go through a setter.
// - f.pages("msg_act", table, 99) for a sparse two-index table of texts.
// - Set alarms are added to the dump by themselves; the built-in position,
//   depth and visibility are in the dump already and need no declaration.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace rt {

using NumberCheck = bool (*)(double);
using TextCheck = bool (*)(std::string_view);
using PageTable = std::map<std::pair<int, int>, std::string>;

bool positive(double v);
bool whole(double v);

// The parsers of creation values: a finite number written in full ("3",
// "-0.5"), a flag 0 or 1, a whole number.
bool parse_field_number(std::string_view value, double& out);
bool parse_field_flag(std::string_view value, bool& out);
bool parse_field_int(std::string_view value, int& out);

class Fields {
public:
    // Sets the field `key` ("name", "name[3]", "name[1][2]") from `value`.
    static Fields setting(std::string_view key, std::string_view value);
    // Gathers every field into json().
    static Fields reading();

    Fields& operator()(std::string_view name, double& v, NumberCheck ok = nullptr);
    Fields& operator()(std::string_view name, int& v);
    Fields& operator()(std::string_view name, bool& v);
    Fields& operator()(std::string_view name, std::string& v, TextCheck ok = nullptr);
    Fields& operator()(std::string_view name, std::uint32_t& colour);
    template <class T, std::size_t N>
    Fields& operator()(std::string_view name, std::array<T, N>& a) { return list(name, a); }
    template <class T, std::size_t N>
    Fields& operator()(std::string_view name, T (&a)[N]) { return list(name, a); }
    template <class T>
    Fields& operator()(std::string_view name, std::vector<T>& a) { return list(name, a); }
    Fields& property(std::string_view name, double value, const std::function<void(double)>& set,
                     NumberCheck ok = nullptr);
    // Texts at [i][j], both indices below `size`.
    Fields& pages(std::string_view name, PageTable& table, int size);

    // Setting: whether the key named a field and its value fitted.
    bool taken() const { return taken_; }
    // Reading: the fields gathered.
    const nlohmann::json& json() const { return json_; }

private:
    Fields() = default;

    template <class List>
    Fields& list(std::string_view name, List& a) {
        if (reading_) {
            json_[std::string(name)] = toJson(a);
        } else if (name == keyName_) {
            taken_ = indices_.size() == rankOf(a) && assign(a, 0);
        }
        return *this;
    }

    static nlohmann::json toJson(double v) { return v; }
    static nlohmann::json toJson(int v) { return v; }
    static nlohmann::json toJson(bool v) { return v; }
    static nlohmann::json toJson(std::uint32_t v) { return v; }
    static nlohmann::json toJson(const std::string& v) { return v; }
    template <class List, class = decltype(std::begin(std::declval<const List&>()))>
    static nlohmann::json toJson(const List& a) {
        nlohmann::json out = nlohmann::json::array();
        for (const auto& e : a) out.push_back(toJson(e));
        return out;
    }

    // How many indices name one value: 0 for a value, 1 for a list of values.
    template <class T>
    static std::size_t rankOf(const T&) { return 0; }
    template <class T, std::size_t N>
    static std::size_t rankOf(const std::array<T, N>&) { return 1 + rankOf(T{}); }
    template <class T, std::size_t N>
    static std::size_t rankOf(const T (&)[N]) { return 1 + rankOf(T{}); }
    template <class T>
    static std::size_t rankOf(const std::vector<T>&) { return 1 + rankOf(T{}); }

    bool assign(double& v, std::size_t) const { return parse_field_number(value_, v); }
    bool assign(int& v, std::size_t) const { return parse_field_int(value_, v); }
    bool assign(bool& v, std::size_t) const { return parse_field_flag(value_, v); }
    bool assign(std::uint32_t& v, std::size_t) const;
    bool assign(std::string& v, std::size_t) const {
        v = std::string(value_);
        return true;
    }
    template <class List, class = decltype(std::begin(std::declval<List&>()))>
    bool assign(List& a, std::size_t depth) const {
        const long i = indices_[depth];
        const auto n = long(std::size(a));
        return i >= 0 && i < n && assign(*(std::begin(a) + i), depth + 1);
    }

    bool reading_ = false;
    std::string_view keyName_, value_;
    std::vector<long> indices_;
    bool taken_ = false;
    nlohmann::json json_ = nlohmann::json::object();
};

}  // namespace rt
