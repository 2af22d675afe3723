#include "platform/scenefile/JsonReader.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>

namespace nd {

void JsonReader::fail(const SceneDocument& doc, const Json& at, std::string reason) {
    errors_.push_back(doc.error(at, std::move(reason)));
}

void JsonReader::wrongType(const SceneDocument& doc, const Json& at, std::string_view expected) {
    fail(doc, at, "wrong value type: expected " + std::string(expected) + ", got " + describe(at));
}

void JsonReader::checkKeys(const SceneDocument& doc, const Json& object,
                           std::initializer_list<std::string_view> allowed) {
    for (const auto& [key, value] : object.items()) {
        if (std::find(allowed.begin(), allowed.end(), key) != allowed.end()) continue;
        std::string list;
        for (std::string_view a : allowed) list += (list.empty() ? "" : ", ") + std::string(a);
        fail(doc, value, "unknown key \"" + key + "\" (expected one of: " + list + ")");
    }
}

const Json* JsonReader::member(const Json& object, std::string_view key) {
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

std::string JsonReader::describe(const Json& v) {
    switch (v.type()) {
        case Json::value_t::null: return "null";
        case Json::value_t::boolean: return "boolean";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned: return "integer";
        case Json::value_t::number_float: return "number";
        case Json::value_t::string: return "string";
        case Json::value_t::array: return "array of " + std::to_string(v.size());
        case Json::value_t::object: return "object";
        default: return v.type_name();
    }
}

std::optional<bool> JsonReader::boolean(const SceneDocument& doc, const Json& v) {
    if (v.is_boolean()) return v.get<bool>();
    wrongType(doc, v, "bool");
    return std::nullopt;
}

std::optional<std::int32_t> JsonReader::int32(const SceneDocument& doc, const Json& v) {
    if (!v.is_number_integer()) {
        wrongType(doc, v, "int");
        return std::nullopt;
    }
    using Limits = std::numeric_limits<std::int32_t>;
    const bool fits = v.is_number_unsigned()
                          ? v.get<std::uint64_t>() <= std::uint64_t(Limits::max())
                          : v.get<std::int64_t>() >= Limits::min() &&
                                v.get<std::int64_t>() <= Limits::max();
    if (fits) return std::int32_t(v.get<std::int64_t>());
    fail(doc, v, "int out of range: " + v.dump() + " (ints are 32-bit)");
    return std::nullopt;
}

std::optional<float> JsonReader::number(const SceneDocument& doc, const Json& v,
                                        std::string_view expected) {
    if (!v.is_number()) {
        wrongType(doc, v, expected);
        return std::nullopt;
    }
    const double d = v.get<double>();
    if (std::fabs(d) <= double(FLT_MAX)) return float(d);
    fail(doc, v, "number out of range for a float: " + v.dump());
    return std::nullopt;
}

std::optional<Vec3> JsonReader::vector(const SceneDocument& doc, const Json& v) {
    if (!v.is_array() || v.size() != 3) {
        wrongType(doc, v, "vector ([x, y, z])");
        return std::nullopt;
    }
    Vec3 out;
    bool ok = true;
    for (int i = 0; i < 3; ++i) {
        const auto n = number(doc, v[std::size_t(i)], "number");
        if (n) out[i] = *n;
        ok = ok && n;
    }
    return ok ? std::optional<Vec3>(out) : std::nullopt;
}

std::optional<Color> JsonReader::colour(const SceneDocument& doc, const Json& v) {
    if (!v.is_array() || v.size() < 3 || v.size() > 4) {
        wrongType(doc, v, "colour ([r, g, b] or [r, g, b, a])");
        return std::nullopt;
    }
    float c[4] = {1, 1, 1, 1};
    bool ok = true;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const auto n = number(doc, v[i], "number");
        if (n) c[i] = *n;
        ok = ok && n;
    }
    if (!ok) return std::nullopt;
    return Color{c[0], c[1], c[2], c[3]};
}

const std::string* JsonReader::text(const SceneDocument& doc, const Json& v) {
    if (v.is_string()) return v.get_ptr<const std::string*>();
    wrongType(doc, v, "text");
    return nullptr;
}

bool JsonReader::isArray(const SceneDocument& doc, const Json& v, std::string_view expected) {
    if (v.is_array()) return true;
    wrongType(doc, v, expected);
    return false;
}

bool JsonReader::isObject(const SceneDocument& doc, const Json& v, std::string_view expected) {
    if (v.is_object()) return true;
    wrongType(doc, v, expected);
    return false;
}

}  // namespace nd
