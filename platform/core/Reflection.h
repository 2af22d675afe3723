#pragma once
// One reflection table per class: its scene-settable fields and its operations by name. The
// scene loader, button bindings, timed calls, animation events, template copies and the
// automation driver all read these tables.
//
// A component class registers itself in its source file:
//
//   ND_COMPONENT(GameManager) {
//       r.field("pnPause", &GameManager::pnPause);
//       r.op("btn_pause", &GameManager::btn_pause);
//   }
//
// A plain record used as a field (a level's hint entry) declares a static member
//   static void reflect(nd::RecordBuilder<LevelsHint>& r);
// and an enumeration specialises nd::EnumNames (see ND_ENUM).
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/EventList.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace nd {

enum class FieldKind {
    Bool, Int, Float, Text, Vector, Colour, Enum,
    ObjectRef, ComponentRef, Array, Record, Event
};

struct ClassInfo;
struct RecordInfo;

// How to read, write and copy one value type, without knowing it statically.
struct TypeDesc {
    FieldKind kind;
    std::string name;  // as error lines and the driver show it ("int", "array of float", ...)

    // Enum: names and their values, and access to the stored value.
    std::vector<std::pair<std::string, int>> enumValues;
    int (*getEnum)(const void*) = nullptr;
    void (*setEnum)(void*, int) = nullptr;

    // ComponentRef: the referenced class name, and a typed assignment that fails (returns
    // false) for a component of another class.
    std::string refClass;
    bool (*assignComponent)(void* field, Component* target) = nullptr;
    Component* (*getComponentRef)(const void* field) = nullptr;
    void (*setLabel)(void* field, const char* label) = nullptr;

    // Array
    const TypeDesc* element = nullptr;
    std::size_t (*size)(const void*) = nullptr;
    void (*resize)(void*, std::size_t) = nullptr;
    void* (*at)(void*, std::size_t) = nullptr;

    // Record
    const RecordInfo* (*record)() = nullptr;

    // Copies one value; references are handed to the remap hooks (template copies).
    void (*copy)(const void* from, void* to) = nullptr;
};

struct FieldInfo {
    std::string name;
    const TypeDesc* type = nullptr;
    // Component* (as void*) or record -> the field
    std::function<void*(void*)> address;
    std::string label;  // "Class.field", names the field in error lines
    // A reference the scene must set: `--check-scenes` reports it when a scene leaves it empty.
    bool required = false;
    // For a number: the values a scene may give it; outside them is a load error naming both.
    std::optional<std::pair<double, double>> range;
};

struct OpInfo {
    std::string name;
    bool takesInt = false;
    std::function<void(Component&, int)> call;  // the int is ignored when takesInt is false
};

struct RecordInfo {
    std::string name;
    std::vector<FieldInfo> fields;
    const FieldInfo* field(std::string_view name) const;
};

struct ClassInfo {
    std::string name;
    std::type_index type = typeid(void);
    std::function<std::unique_ptr<Component>()> create;
    std::vector<FieldInfo> fields;
    std::vector<OpInfo> ops;
    bool wantsUpdate = false;

    const FieldInfo* field(std::string_view name) const;
    const OpInfo* op(std::string_view name) const;
    // Whether a component is of this class or derived from it.
    std::function<bool(const Component&)> isInstance;
};

// Every registered component class, by name and by C++ type.
class ClassRegistry {
public:
    static ClassRegistry& get();
    const ClassInfo* find(std::string_view name) const;
    const ClassInfo* find(std::type_index type) const;
    template <class T>
    const ClassInfo* find() const {
        return find(std::type_index(typeid(T)));
    }
    const ClassInfo& add(std::unique_ptr<ClassInfo> info);
    std::vector<const ClassInfo*> all() const;

private:
    std::map<std::string, std::unique_ptr<ClassInfo>, std::less<>> byName_;
    std::map<std::type_index, const ClassInfo*> byType_;
};

// ---- value types -------------------------------------------------------------------------

template <class E>
struct EnumNames;  // specialise: static std::vector<std::pair<std::string, int>> values();

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
    using Target = T;
};
template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {
    using Element = T;
};

template <class T>
class RecordBuilder;

template <class T>
const TypeDesc& typeOf();

namespace detail {
template <class T>
void copyValue(const void* from, void* to) {
    *static_cast<T*>(to) = *static_cast<const T*>(from);
}
template <class T>
std::unique_ptr<TypeDesc> makeType() {
    auto d = std::make_unique<TypeDesc>();
    d->copy = &copyValue<T>;
    if constexpr (std::is_same_v<T, bool>) {
        d->kind = FieldKind::Bool, d->name = "bool";
    } else if constexpr (std::is_same_v<T, std::int32_t>) {
        d->kind = FieldKind::Int, d->name = "int";
    } else if constexpr (std::is_same_v<T, float>) {
        d->kind = FieldKind::Float, d->name = "float";
    } else if constexpr (std::is_same_v<T, std::string>) {
        d->kind = FieldKind::Text, d->name = "text";
    } else if constexpr (std::is_same_v<T, Vec3>) {
        d->kind = FieldKind::Vector, d->name = "vector";
    } else if constexpr (std::is_same_v<T, Color>) {
        d->kind = FieldKind::Colour, d->name = "colour";
    } else if constexpr (std::is_enum_v<T>) {
        d->kind = FieldKind::Enum, d->name = "enumeration";
        d->enumValues = EnumNames<T>::values();
        d->getEnum = [](const void* p) { return int(*static_cast<const T*>(p)); };
        d->setEnum = [](void* p, int v) { *static_cast<T*>(p) = static_cast<T>(v); };
    } else if constexpr (std::is_same_v<T, Ref<GameObject>>) {
        d->kind = FieldKind::ObjectRef, d->name = "object reference";
        d->setLabel = [](void* f, const char* l) { static_cast<T*>(f)->setLabel(l); };
    } else if constexpr (IsRef<T>::value) {
        using C = typename IsRef<T>::Target;
        static_assert(std::is_base_of_v<Component, C>, "Ref fields refer to objects or components");
        d->kind = FieldKind::ComponentRef;
        d->name = "component reference";
        d->assignComponent = [](void* f, Component* c) {
            C* typed = c ? dynamic_cast<C*>(c) : nullptr;
            if (c && !typed) return false;
            static_cast<T*>(f)->reset(typed);
            return true;
        };
        d->getComponentRef = [](const void* f) -> Component* {
            return static_cast<const T*>(f)->tryGet();
        };
        d->setLabel = [](void* f, const char* l) { static_cast<T*>(f)->setLabel(l); };
    } else if constexpr (IsVector<T>::value) {
        using E = typename IsVector<T>::Element;
        d->kind = FieldKind::Array;
        d->element = &typeOf<E>();
        d->name = "array of " + d->element->name;
        d->size = [](const void* p) { return static_cast<const T*>(p)->size(); };
        d->resize = [](void* p, std::size_t n) { static_cast<T*>(p)->resize(n); };
        d->at = [](void* p, std::size_t i) -> void* { return &(*static_cast<T*>(p))[i]; };
    } else if constexpr (std::is_same_v<T, EventList>) {
        d->kind = FieldKind::Event, d->name = "event list";
    } else {
        d->kind = FieldKind::Record;
        d->name = "record";
        d->record = []() -> const RecordInfo* {
            static const RecordInfo info = [] {
                RecordInfo r;
                RecordBuilder<T> b(r);
                T::reflect(b);
                return r;
            }();
            return &info;
        };
    }
    return d;
}
}  // namespace detail

template <class T>
const TypeDesc& typeOf() {
    static const std::unique_ptr<TypeDesc> desc = detail::makeType<T>();
    return *desc;
}

template <class T>
class RecordBuilder {
public:
    explicit RecordBuilder(RecordInfo& info) : info_(info) {}
    template <class V>
    RecordBuilder& field(std::string name, V T::*member) {
        info_.fields.push_back({std::move(name), &typeOf<V>(), [member](void* o) -> void* {
                                    return &(static_cast<T*>(o)->*member);
                                }});
        return *this;
    }

private:
    RecordInfo& info_;
};

template <class T>
class ClassBuilder {
public:
    explicit ClassBuilder(ClassInfo& info) : info_(info) {}

    template <class V, class Owner>
    ClassBuilder& field(std::string name, V Owner::*member) {
        static_assert(std::is_base_of_v<Owner, T>);
        info_.fields.push_back({std::move(name), &typeOf<V>(), [member](void* c) -> void* {
                                    return &(static_cast<T*>(static_cast<Component*>(c))->*member);
                                }});
        return *this;
    }

    // Calls `reached` on the component whenever a field declared so far is reached through the
    // table: every write by name (scene files, the driver, level staging, copies) goes that way.
    template <class Owner>
    ClassBuilder& noticing(void (Owner::*reached)()) {
        static_assert(std::is_base_of_v<Owner, T>);
        for (FieldInfo& f : info_.fields)
            f.address = [inner = std::move(f.address), reached](void* c) -> void* {
                (static_cast<T*>(static_cast<Component*>(c))->*reached)();
                return inner(c);
            };
        return *this;
    }

    // Marks the field declared last as one every scene must set (see FieldInfo::required).
    ClassBuilder& required() {
        info_.fields.back().required = true;
        return *this;
    }

    // Bounds the number field declared last (see FieldInfo::range).
    ClassBuilder& within(double lowest, double highest) {
        info_.fields.back().range = std::make_pair(lowest, highest);
        return *this;
    }

    // An operation without arguments, or with one int; it may return a Sequence, which is then
    // started on the component.
    template <class R, class Owner, class... A>
    ClassBuilder& op(std::string name, R (Owner::*fn)(A...)) {
        static_assert(std::is_base_of_v<Owner, T>);
        static_assert(sizeof...(A) == 0 || (sizeof...(A) == 1 && (std::is_same_v<A, int> && ...)),
                      "operations take no argument or one int");
        OpInfo op;
        op.name = std::move(name);
        op.takesInt = sizeof...(A) == 1;
        op.call = [fn](Component& c, int arg) {
            T& self = static_cast<T&>(c);
            if constexpr (std::is_same_v<R, Sequence>) {
                if constexpr (sizeof...(A) == 1)
                    c.startSequence((self.*fn)(arg));
                else
                    c.startSequence((self.*fn)());
            } else {
                if constexpr (sizeof...(A) == 1)
                    (self.*fn)(arg);
                else
                    (self.*fn)();
                (void)arg;
            }
        };
        info_.ops.push_back(std::move(op));
        return *this;
    }

    // Fields and operations of a registered base class.
    template <class Base>
    ClassBuilder& base() {
        static_assert(std::is_base_of_v<Base, T>);
        ClassInfo tmp;
        ClassBuilder<Base> b(tmp);
        Base::reflectBase(b);
        // Field addresses take the Component*, so the base's accessors work unchanged.
        for (auto& f : tmp.fields) info_.fields.push_back(f);
        for (auto& o : tmp.ops) info_.ops.push_back(o);
        return *this;
    }

private:
    ClassInfo& info_;
};

template <class T>
const ClassInfo& registerClass(const char* name, void (*reflect)(ClassBuilder<T>&)) {
    static_assert(std::is_base_of_v<Component, T>);
    auto info = std::make_unique<ClassInfo>();
    info->name = name;
    info->type = typeid(T);
    info->create = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
    info->isInstance = [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; };
    // A class takes part in the per-frame list only when it (or a base) overrides update().
    info->wantsUpdate = !std::is_same_v<decltype(&T::update), void (Component::*)()>;
    ClassBuilder<T> b(*info);
    reflect(b);
    for (auto& f : info->fields) f.label = info->name + "." + f.name;
    return ClassRegistry::get().add(std::move(info));
}

// Calls an operation by name; throws std::runtime_error when the class has none of that name.
void callOperation(Component& component, std::string_view operation, std::optional<int> arg = {});

}  // namespace nd

#define ND_COMPONENT(T)                                                                  \
    static void ndReflect_##T(::nd::ClassBuilder<T>& r);                                 \
    [[maybe_unused]] static const ::nd::ClassInfo& ndClass_##T =                         \
        ::nd::registerClass<T>(#T, &ndReflect_##T);                                      \
    static void ndReflect_##T([[maybe_unused]] ::nd::ClassBuilder<T>& r)

#define ND_ENUM(E, ...)                                                                  \
    template <>                                                                          \
    struct nd::EnumNames<E> {                                                            \
        static std::vector<std::pair<std::string, int>> values() { return {__VA_ARGS__}; } \
    }
