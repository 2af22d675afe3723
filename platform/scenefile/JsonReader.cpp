/*
 * Checks JSON values against the type a caller wants and converts them. Each read tests the type
 * tag before touching the value, then the range or the elements, and returns an empty optional
 * once something has failed. All failures end in fail, which appends to an error list owned by the
 * caller, so errors stay in the order of reading and the list must outlive the reader.
 */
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
    // Each error is placed at the unknown member's value, so it points at the offending entry and
    // not at the whole object.
    for (const Json::Member& m : object.members()) {
        if (std::find(allowed.begin(), allowed.end(), m.key) != allowed.end()) continue;
        std::string list;
        for (std::string_view a : allowed) list += (list.empty() ? "" : ", ") + std::string(a);
        fail(doc, m.value,
             "unknown key \"" + std::string(m.key) + "\" (expected one of: " + list + ")");
    }
}

const Json* JsonReader::member(const Json& object, std::string_view key) {
    return object.find(key);
}

std::string JsonReader::describe(const Json& v) {
    switch (v.type()) {
        case Json::Type::Null: return "null";
        case Json::Type::Boolean: return "boolean";
        case Json::Type::Integer:
        case Json::Type::Unsigned: return "integer";
        case Json::Type::Float: return "number";
        case Json::Type::String: return "string";
        // The length is included so that a vector with two numbers reads as "expected vector ([x,
        // y, z]), got array of 2".
        case Json::Type::Array: return "array of " + std::to_string(v.size());
        case Json::Type::Object: return "object";
    }
    return "value";
}

std::optional<bool> JsonReader::boolean(const SceneDocument& doc, const Json& v) {
    if (v.isBool()) return v.boolValue();
    wrongType(doc, v, "bool");
    return std::nullopt;
}

std::optional<std::int32_t> JsonReader::int32(const SceneDocument& doc, const Json& v) {
    // Only the stored type counts: 5.0 is parsed as a float and is refused here although it is
    // whole.
    if (!v.isInteger()) {
        wrongType(doc, v, "int");
        return std::nullopt;
    }
    using Limits = std::numeric_limits<std::int32_t>;
    // The tag decides which union member is read and compared. Unsigned values are compared as
    // 64-bit unsigned, so huge ones cannot turn negative and slip through: 2147483647 passes and
    // 2147483648 fails. The signed branch accepts down to -2147483648.
    const bool fits = v.isUnsigned() ? v.unsignedValue() <= std::uint64_t(Limits::max())
                                     : v.intValue() >= Limits::min() && v.intValue() <= Limits::max();
    if (fits) return std::int32_t(v.isUnsigned() ? std::int64_t(v.unsignedValue()) : v.intValue());
    fail(doc, v, "int out of range: " + v.numberText() + " (ints are 32-bit)");
    return std::nullopt;
}

std::optional<float> JsonReader::number(const SceneDocument& doc, const Json& v,
                                        std::string_view expected) {
    if (!v.isNumber()) {
        wrongType(doc, v, expected);
        return std::nullopt;
    }
    const double d = v.numberValue();
    // The range is tested as a double because converting an out-of-range double to float is
    // undefined. 1e39 is above FLT_MAX (about 3.4e38) and is reported; a NaN would fail the
    // comparison too.
    if (std::fabs(d) <= double(FLT_MAX)) return float(d);
    fail(doc, v, "number out of range for a float: " + v.numberText());
    return std::nullopt;
}

std::optional<Vec3> JsonReader::vector(const SceneDocument& doc, const Json& v) {
    // The length test must come first, because operator[] does not check its index.
    if (!v.isArray() || v.size() != 3) {
        wrongType(doc, v, "vector ([x, y, z])");
        return std::nullopt;
    }
    Vec3 out;
    bool ok = true;
    for (int i = 0; i < 3; ++i) {
        // The loop goes on after a bad component so that each one gets its own error: ["a", 1,
        // "b"] reports two. The vector is still returned only if all three were good.
        const auto n = number(doc, v[std::size_t(i)], "number");
        if (n) out[i] = *n;
        ok = ok && n;
    }
    return ok ? std::optional<Vec3>(out) : std::nullopt;
}

std::optional<Color> JsonReader::colour(const SceneDocument& doc, const Json& v) {
    if (!v.isArray() || v.size() < 3 || v.size() > 4) {
        wrongType(doc, v, "colour ([r, g, b] or [r, g, b, a])");
        return std::nullopt;
    }
    // Alpha starts at 1, so [0.5, 0, 0] becomes opaque (0.5, 0, 0, 1).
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

// The result is a view of the document's own text, valid only while that storage lives.
std::optional<std::string_view> JsonReader::text(const SceneDocument& doc, const Json& v) {
    if (v.isString()) return v.text();
    wrongType(doc, v, "text");
    return std::nullopt;
}

bool JsonReader::isArray(const SceneDocument& doc, const Json& v, std::string_view expected) {
    if (v.isArray()) return true;
    wrongType(doc, v, expected);
    return false;
}

bool JsonReader::isObject(const SceneDocument& doc, const Json& v, std::string_view expected) {
    if (v.isObject()) return true;
    wrongType(doc, v, expected);
    return false;
}

}  // namespace nd
