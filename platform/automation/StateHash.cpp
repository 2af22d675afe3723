/*
 * Folds the state of a world into one 64-bit number, so that two states can be compared by
 * comparing hashes. A single Hasher is passed by reference through each object, its components and
 * their reflected fields, with arrays and records handled by recursion. The order of the visit is
 * part of the result: the same values fed in another order give another hash.
 */
#include "platform/automation/StateHash.h"

#include <cstdio>
#include <cstring>
#include <string_view>

#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/core/World.h"

namespace nd {
namespace {

// FNV-1a over bytes; strings carry their length so "ab"+"c" and "a"+"bc" differ.
class Hasher {
public:
    void bytes(const void* data, std::size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) h_ = (h_ ^ p[i]) * 0x100000001b3ull;
    }
    template <class T>
    void value(const T& v) {
        // Hashes the raw bytes, so T must have no padding, and 0.0 and -0.0 count as different.
        // Vectors, colours and rotations are therefore fed one component at a time.
        bytes(&v, sizeof v);
    }
    void text(std::string_view s) {
        // The fixed 64-bit width keeps the result independent of the size of size_t.
        value(std::uint64_t(s.size()));
        bytes(s.data(), s.size());
    }
    void vec(const Vec3& v) {
        value(v.x), value(v.y), value(v.z);
    }
    std::uint64_t result() const { return h_; }

private:
    std::uint64_t h_ = 0xcbf29ce484222325ull;
};

// Declared ahead because records and values call each other.
void hashValue(Hasher& h, const TypeDesc& type, void* at);

void hashRecord(Hasher& h, const RecordInfo& record, void* at) {
    for (const FieldInfo& f : record.fields) {
        // With the name hashed too, two fields that swap their values change the result.
        h.text(f.name);
        hashValue(h, *f.type, f.address(at));
    }
}

void hashValue(Hasher& h, const TypeDesc& type, void* at) {
    h.value(type.kind);
    switch (type.kind) {
        case FieldKind::Bool: h.value(*static_cast<bool*>(at)); break;
        case FieldKind::Int: h.value(*static_cast<std::int32_t*>(at)); break;
        case FieldKind::Float: h.value(*static_cast<float*>(at)); break;
        case FieldKind::Text: h.text(*static_cast<std::string*>(at)); break;
        case FieldKind::Vector: h.vec(*static_cast<Vec3*>(at)); break;
        case FieldKind::Colour: {
            const Color c = *static_cast<Color*>(at);
            h.value(c.r), h.value(c.g), h.value(c.b), h.value(c.a);
            break;
        }
        case FieldKind::Enum: h.value(type.getEnum(at)); break;
        case FieldKind::ObjectRef: {
            // References are hashed by path, since a pointer's value may differ from run to run;
            // null counts as an empty text.
            GameObject* o = static_cast<Ref<GameObject>*>(at)->tryGet();
            h.text(o ? o->path() : std::string());
            break;
        }
        case FieldKind::ComponentRef: {
            Component* c = type.getComponentRef(at);
            h.text(c ? c->gameObject().path() : std::string());
            break;
        }
        case FieldKind::Array: {
            const std::size_t n = type.size(at);
            h.value(std::uint64_t(n));
            for (std::size_t i = 0; i < n; ++i) hashValue(h, *type.element, type.at(at, i));
            break;
        }
        case FieldKind::Record: hashRecord(h, *type.record(), at); break;
        case FieldKind::Event: {
            const auto& calls = static_cast<EventList*>(at)->calls();
            // Only the number of bound calls counts, not what they call.
            h.value(std::uint64_t(calls.size()));
            break;
        }
    }
}

}  // namespace

std::uint64_t stateHash(const World& world) {
    Hasher h;
    world.visit([&](GameObject& o) {
        h.text(o.path());
        h.text(o.tag());
        // The object's own flag and local transform are used, so moving a parent changes the
        // parent's share and not that of its children.
        h.value(o.activeSelf());
        const Transform& t = o.transform();
        h.vec(t.localPosition());
        const Quat q = t.localRotation();
        h.value(q.x), h.value(q.y), h.value(q.z), h.value(q.w);
        h.vec(t.localScale());
        for (const auto& c : o.components()) {
            const ClassInfo& info = c->classInfo();
            h.text(info.name);
            h.value(c->enabled());
            for (const FieldInfo& f : info.fields) {
                h.text(f.name);
                hashValue(h, *f.type, f.address(c.get()));
            }
        }
    });
    return h.result();
}

std::string stateHashLine(const World& world) {
    char buf[64];
    // Zero padding keeps the hash at 16 digits. The longest line, with a 20-digit count, is 58
    // characters and fits the buffer.
    std::snprintf(buf, sizeof buf, "state hash %016llx (%zu objects)",
                  static_cast<unsigned long long>(stateHash(world)), world.objectCount());
    return buf;
}

}  // namespace nd
