#pragma once
// Typed reads of scene JSON. Every read that finds the wrong kind of value records one error
// (file, JSON pointer, reason) and returns nothing, so the caller skips the value and goes on.
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/scenefile/SceneDocument.h"

namespace nd {

class JsonReader {
public:
    explicit JsonReader(std::vector<SceneError>& errors) : errors_(errors) {}

    void fail(const SceneDocument& doc, const Json& at, std::string reason);
    // "wrong value type: expected <expected>, got <what the JSON holds>"
    void wrongType(const SceneDocument& doc, const Json& at, std::string_view expected);
    // Reports every key of `object` that is not one of `allowed`.
    void checkKeys(const SceneDocument& doc, const Json& object,
                   std::initializer_list<std::string_view> allowed);

    // The member or nullptr (no error).
    static const Json* member(const Json& object, std::string_view key);
    // "string", "integer", "array of 2", ...
    static std::string describe(const Json& value);

    std::optional<bool> boolean(const SceneDocument& doc, const Json& v);
    std::optional<std::int32_t> int32(const SceneDocument& doc, const Json& v);
    std::optional<float> number(const SceneDocument& doc, const Json& v,
                                std::string_view expected = "float");
    std::optional<Vec3> vector(const SceneDocument& doc, const Json& v);
    std::optional<Color> colour(const SceneDocument& doc, const Json& v);
    std::optional<std::string_view> text(const SceneDocument& doc, const Json& v);
    // `v` is an array (or object); reports otherwise.
    bool isArray(const SceneDocument& doc, const Json& v, std::string_view expected = "array");
    bool isObject(const SceneDocument& doc, const Json& v, std::string_view expected = "object");

    std::vector<SceneError>& errors() { return errors_; }

private:
    std::vector<SceneError>& errors_;
};

}  // namespace nd
