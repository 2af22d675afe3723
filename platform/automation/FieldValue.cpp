/*
 * Turns a reflected field into a reading and compares readings with the words of a script. A field
 * is looked up by name in the component's class information, then read through its type
 * description into a text and, for some kinds, a number as well. The comparison is numeric when
 * both sides are numbers and falls back to the exact text otherwise. Failures travel as nullopt
 * plus a message in the caller's error string.
 */
#include "platform/automation/FieldValue.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"

namespace nd {

namespace {

std::string formatNumber(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

// Mapping true and false to 1 and 0 lets a bool field be checked against either spelling. Trailing
// characters make the word a text, so "1,0,2" is not read as 1.
std::optional<double> parseNumber(const std::string& s) {
    if (s == "true") return 1.0;
    if (s == "false") return 0.0;
    double v = 0;
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, v);
    // "inf" would make the tolerance infinite, and "nan" equal to nothing: neither is a number
    // a check can hold a value to.
    if (ec != std::errc() || p != end || !std::isfinite(v)) return std::nullopt;
    return v;
}

// The casts are unchecked: the storage at this address must really hold the type that the kind
// names. Kinds that leave number unset can only be compared as texts.
FieldValue readValue(const TypeDesc& type, void* at) {
    FieldValue v;
    switch (type.kind) {
        case FieldKind::Bool: {
            const bool b = *static_cast<bool*>(at);
            v.number = b ? 1 : 0;
            v.text = b ? "true" : "false";
            break;
        }
        case FieldKind::Int:
            v.number = *static_cast<std::int32_t*>(at);
            v.text = std::to_string(*static_cast<std::int32_t*>(at));
            break;
        case FieldKind::Float:
            v.number = *static_cast<float*>(at);
            // Six significant digits hide the widening from float to double, so 0.1f reads as
            // "0.1".
            v.text = formatNumber(*v.number);
            break;
        case FieldKind::Text: v.text = *static_cast<std::string*>(at); break;
        case FieldKind::Enum: {
            const int e = type.getEnum(at);
            // The numeric text stays only when no name matches; if several names share the value,
            // the last one listed wins.
            v.text = std::to_string(e);
            for (const auto& [name, value] : type.enumValues)
                if (value == e) v.text = name;
            break;
        }
        case FieldKind::Vector: {
            const Vec3 p = *static_cast<Vec3*>(at);
            // No spaces follow the commas, so an expected vector must be written the same way, as
            // in "1,0,2.5".
            v.text = formatNumber(p.x) + "," + formatNumber(p.y) + "," + formatNumber(p.z);
            break;
        }
        case FieldKind::Colour: {
            const Color c = *static_cast<Color*>(at);
            v.text = formatNumber(c.r) + "," + formatNumber(c.g) + "," + formatNumber(c.b) + "," +
                     formatNumber(c.a);
            break;
        }
        case FieldKind::ObjectRef: {
            GameObject* o = static_cast<Ref<GameObject>*>(at)->tryGet();
            v.text = o ? o->path() : "null";
            break;
        }
        case FieldKind::ComponentRef: {
            Component* c = type.getComponentRef(at);
            // The reading is the path of the owning object and does not say which component is
            // referenced.
            v.text = c ? c->gameObject().path() : "null";
            break;
        }
        case FieldKind::Array:
            v.number = double(type.size(at));
            v.text = type.name + " of length " + formatNumber(*v.number);
            break;
        case FieldKind::Record: v.text = "record"; break;
        case FieldKind::Event:
            v.number = double(static_cast<EventList*>(at)->calls().size());
            v.text = formatNumber(*v.number) + " bound calls";
            break;
    }
    return v;
}

}  // namespace

std::optional<FieldValue> readField(Component& component, std::string_view field, std::string& error) {
    const FieldInfo* f = component.classInfo().field(field);
    // Every component's on/off switch reads as "enabled" unless the class has a field of that name.
    if (!f && field == "enabled") {
        FieldValue v;
        v.number = component.enabled() ? 1 : 0;
        v.text = component.enabled() ? "true" : "false";
        return v;
    }
    if (!f) {
        error = "class " + component.className() + " has no field '" + std::string(field) + "'";
        return std::nullopt;
    }
    return readValue(*f->type, f->address(static_cast<Component*>(&component)));
}

std::optional<bool> compareValues(const FieldValue& actual, std::string_view op,
                                  const std::string& expected, std::string& error) {
    const bool known = op == "==" || op == "!=" || op == "<" || op == "<=" || op == ">" || op == ">=";
    if (!known) {
        error = "unknown comparison '" + std::string(op) + "'";
        return std::nullopt;
    }
    const std::optional<double> want = parseNumber(expected);
    if (actual.number && want) {
        const double a = *actual.number, b = *want;
        // The tolerance grows with the expected value: 1e-6 up to a magnitude of 1, and 0.002 for
        // 2000. A float 0.1 is about 1.5e-9 away from the double 0.1 and still counts as equal.
        const double eps = 1e-6 * std::max(1.0, std::fabs(b));
        if (op == "==") return std::fabs(a - b) <= eps;
        if (op == "!=") return std::fabs(a - b) > eps;
        // Strict tests must clear the tolerance, so a value that passes == passes neither < nor >,
        // but does pass <= and >=.
        if (op == "<") return a < b - eps;
        if (op == "<=") return a <= b + eps;
        if (op == ">") return a > b + eps;
        return a >= b - eps;
    }
    // Reached when either side is not a number, so a numeric field checked against a word is
    // compared by its printed text.
    if (op == "==") return actual.text == expected;
    if (op == "!=") return actual.text != expected;
    error = "'" + std::string(op) + "' needs numbers, the field reads '" + actual.text + "'";
    return std::nullopt;
}

}  // namespace nd
