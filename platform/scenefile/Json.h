#pragma once
// The parsed form of a scene file: a read-only JSON tree whose values, strings and member lists
// all live in one JsonArena owned by the document. Objects keep their members in file order.
// A tree of a few thousand objects is then a handful of allocations to make and to free, where a
// general-purpose JSON value costs one or more per node.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace nd {

// Bump allocation for trivially destructible values; everything is freed with the arena.
class JsonArena {
public:
    JsonArena() = default;
    JsonArena(const JsonArena&) = delete;
    JsonArena& operator=(const JsonArena&) = delete;

    // `align` is a power of two.
    void* allocate(std::size_t bytes, std::size_t align) {
        const std::size_t pad = (0 - reinterpret_cast<std::uintptr_t>(next_)) & (align - 1);
        if (pad + bytes > left_) return allocateInNewBlock(bytes, align);
        std::byte* out = next_ + pad;
        next_ = out + bytes;
        left_ -= pad + bytes;
        return out;
    }
    std::string_view copy(std::string_view text);

private:
    void* allocateInNewBlock(std::size_t bytes, std::size_t align);

    static constexpr std::size_t kBlockBytes = 64 * 1024;
    std::vector<std::unique_ptr<std::byte[]>> blocks_;
    std::byte* next_ = nullptr;
    std::size_t left_ = 0;
};

class Json {
public:
    enum class Type : std::uint8_t { Null, Boolean, Integer, Unsigned, Float, String, Array, Object };
    struct Member;

    Json() = default;
    static Json boolean(bool v);
    static Json integer(std::int64_t v);
    static Json unsignedInteger(std::uint64_t v);
    static Json number(double v);
    static Json string(std::string_view arenaText);
    static Json array(std::span<const Json> arenaElements);
    static Json object(std::span<const Member> arenaMembers);

    Type type() const { return type_; }
    bool isNull() const { return type_ == Type::Null; }
    bool isBool() const { return type_ == Type::Boolean; }
    // A whole number: Integer (negative) or Unsigned (what the reader gives every other one).
    bool isInteger() const { return type_ == Type::Integer || type_ == Type::Unsigned; }
    bool isUnsigned() const { return type_ == Type::Unsigned; }
    bool isNumber() const { return isInteger() || type_ == Type::Float; }
    bool isString() const { return type_ == Type::String; }
    bool isArray() const { return type_ == Type::Array; }
    bool isObject() const { return type_ == Type::Object; }

    bool boolValue() const { return v_.b; }
    std::int64_t intValue() const { return v_.i; }
    std::uint64_t unsignedValue() const { return v_.u; }
    // Any number as a double.
    double numberValue() const;
    std::string_view text() const { return {v_.s, size_}; }
    // Elements of an array, members of an object; empty for anything else.
    std::span<const Json> elements() const;
    std::span<const Member> members() const;
    // Elements or members.
    std::size_t size() const { return isArray() || isObject() ? size_ : 0; }
    const Json& operator[](std::size_t i) const { return v_.a[i]; }
    // The member's value, or nullptr.
    const Json* find(std::string_view key) const;

    // A number as JSON writes it ("2147483648", "1e+39").
    std::string numberText() const;

private:
    Json(Type type, std::size_t size) : type_(type), size_(std::uint32_t(size)) {}

    Type type_ = Type::Null;
    std::uint32_t size_ = 0;
    union {
        bool b;
        std::int64_t i;
        std::uint64_t u;
        double d;
        const char* s;
        const Json* a;
        const Member* m;
    } v_{};
};

struct Json::Member {
    std::string_view key;
    Json value;
};

}  // namespace nd
