#pragma once
// Reads a reflected field of a component as the driver compares it: a number when it is one
// (bool, int, float), otherwise a text (text, enumeration name, object path or "null").
#include <optional>
#include <string>
#include <string_view>

namespace nd {

class Component;

struct FieldValue {
    std::optional<double> number;
    std::string text;  // always set: how the value reads
};

// Returns nullopt and sets `error` when the class has no such field.
std::optional<FieldValue> readField(Component& component, std::string_view field, std::string& error);

// OP is one of == != < <= > >=. Numbers compare numerically, texts with == and != only.
// Returns nullopt and sets `error` for an unknown operator or an order test on a text.
std::optional<bool> compareValues(const FieldValue& actual, std::string_view op,
                                  const std::string& expected, std::string& error);

}  // namespace nd
