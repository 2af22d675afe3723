/*
 * Stores JSON values as a type tag, a size and one union slot, and hands them back through checked
 * or converting accessors. Strings and child lists are kept as bare pointers, so copying a value
 * is shallow and the arena behind it must outlive every copy.
 */
#include "platform/scenefile/Json.h"

#include <cstring>

#include <nlohmann/json.hpp>

namespace nd {

void* JsonArena::allocateInNewBlock(std::size_t bytes, std::size_t align) {
    // Adding `align` covers the worst padding, so the second allocate call must fit and cannot
    // come back here. A request for 70000 bytes aligned to 8 gets a block of 70008. What was left
    // of the previous block is not used again.
    const std::size_t size = std::max(kBlockBytes, bytes + align);
    blocks_.push_back(std::make_unique_for_overwrite<std::byte[]>(size));
    next_ = blocks_.back().get();
    left_ = size;
    return allocate(bytes, align);
}

std::string_view JsonArena::copy(std::string_view text) {
    if (text.empty()) return {};
    char* out = static_cast<char*>(allocate(text.size(), 1));
    std::memcpy(out, text.data(), text.size());
    return {out, text.size()};
}

Json Json::boolean(bool v) {
    Json j(Type::Boolean, 0);
    j.v_.b = v;
    return j;
}

Json Json::integer(std::int64_t v) {
    Json j(Type::Integer, 0);
    j.v_.i = v;
    return j;
}

Json Json::unsignedInteger(std::uint64_t v) {
    Json j(Type::Unsigned, 0);
    j.v_.u = v;
    return j;
}

Json Json::number(double v) {
    Json j(Type::Float, 0);
    j.v_.d = v;
    return j;
}

// Nothing is copied: the text must already be in the arena, for example through JsonArena::copy.
Json Json::string(std::string_view arenaText) {
    Json j(Type::String, arenaText.size());
    j.v_.s = arenaText.data();
    return j;
}

Json Json::array(std::span<const Json> arenaElements) {
    Json j(Type::Array, arenaElements.size());
    j.v_.a = arenaElements.data();
    return j;
}

Json Json::object(std::span<const Member> arenaMembers) {
    Json j(Type::Object, arenaMembers.size());
    j.v_.m = arenaMembers.data();
    return j;
}

// Whole numbers beyond 2^53 may be rounded by the conversion.
double Json::numberValue() const {
    switch (type_) {
        case Type::Integer: return double(v_.i);
        case Type::Unsigned: return double(v_.u);
        case Type::Float: return v_.d;
        default: return 0;
    }
}

std::span<const Json> Json::elements() const {
    if (!isArray()) return {};
    return {v_.a, size_};
}

std::span<const Json::Member> Json::members() const {
    if (!isObject()) return {};
    return {v_.m, size_};
}

// A linear search in file order; if a key is repeated, the first one is found.
const Json* Json::find(std::string_view key) const {
    for (const Member& m : members())
        if (m.key == key) return &m.value;
    return nullptr;
}

std::string Json::numberText() const {
    switch (type_) {
        case Type::Integer: return std::to_string(v_.i);
        case Type::Unsigned: return std::to_string(v_.u);
        case Type::Float: return nlohmann::json(v_.d).dump();
        default: return {};
    }
}

}  // namespace nd
