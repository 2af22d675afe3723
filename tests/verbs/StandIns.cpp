#include "StandIns.h"

#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

#include "HookNames.h"
#include "game_flow/LevelScript.h"
#include "platform/core/Reflection.h"

namespace ndtest {

namespace {

template <int N>
class StandInOf : public StandIn {};

struct Slot {
    HookKind kind;
    int index;
};

// Built on first use, so it is ready when registration runs during static initialization.
std::map<std::string, std::map<std::string, Slot, std::less<>>, std::less<>>& layout() {
    static std::map<std::string, std::map<std::string, Slot, std::less<>>, std::less<>> l;
    return l;
}

// Does not check the index; registerOne has already refused any slot outside the arrays. An
// operation has no storage and gives null.
void* slotAddress(StandIn& s, const Slot& slot) {
    switch (slot.kind) {
        case HookKind::Bool: return &s.bools[slot.index];
        case HookKind::Int: return &s.ints[slot.index];
        case HookKind::Float: return &s.floats[slot.index];
        case HookKind::Object: return &s.objects[slot.index];
        case HookKind::Op: break;
    }
    return nullptr;
}

const nd::TypeDesc& typeFor(HookKind kind) {
    switch (kind) {
        case HookKind::Bool: return nd::typeOf<bool>();
        case HookKind::Int: return nd::typeOf<std::int32_t>();
        case HookKind::Float: return nd::typeOf<float>();
        default: return nd::typeOf<nd::Ref<nd::GameObject>>();
    }
}

template <int N>
void registerOne(const std::string& name) {
    auto info = std::make_unique<nd::ClassInfo>();
    info->name = name;
    info->type = typeid(StandInOf<N>);
    info->create = [] { return std::unique_ptr<nd::Component>(std::make_unique<StandInOf<N>>()); };
    info->isInstance = [](const nd::Component& c) {
        return dynamic_cast<const StandInOf<N>*>(&c) != nullptr;
    };
    // One counter per HookKind, indexed by its value, so a new kind needs a larger array. For
    // PlayerInteractions, HandObject gets object slot 0, ThrowButton object slot 1 and
    // SecondChanceLvl3 bool slot 0.
    int next[5] = {};
    for (const HookMember& m : kHookMembers) {
        if (m.className != name) continue;
        const std::string member(m.member);
        if (m.kind == HookKind::Op) {
            nd::OpInfo op;
            op.name = member;
            op.call = [member](nd::Component& c, int) { ++static_cast<StandIn&>(c).calls[member]; };
            info->ops.push_back(std::move(op));
            continue;
        }
        const Slot slot{m.kind, next[int(m.kind)]++};
        if (slot.index >= StandIn::kSlots) throw std::logic_error("stand-in too small");
        layout()[name][member] = slot;
        nd::FieldInfo f;
        f.name = member;
        f.type = &typeFor(m.kind);
        f.address = [slot](void* c) {
            // The address must be that of a Component, since the void pointer is cast back to that
            // type before going down to StandIn.
            return slotAddress(*static_cast<StandIn*>(static_cast<nd::Component*>(c)), slot);
        };
        f.label = name + "." + member;
        info->fields.push_back(std::move(f));
    }
    nd::ClassRegistry::get().add(std::move(info));
}

template <int... N>
bool registerAll(std::integer_sequence<int, N...>) {
    std::vector<std::string> names;
    std::set<std::string_view> seen;
    for (const HookMember& m : kHookMembers)
        if (seen.insert(m.className).second) names.emplace_back(m.className);
    if (names.size() > sizeof...(N)) throw std::logic_error("too many stand-in classes");
    // The fold runs left to right, so the table's 24 distinct names take numbers 0 to 23 and the
    // other 16 do nothing.
    std::size_t i = 0;
    ((i < names.size() ? registerOne<N>(names[i++]) : void()), ...);
    return true;
}

// Its initializer does the registering. An exception thrown there ends the program before a test
// runs.
[[maybe_unused]] const bool registered = registerAll(std::make_integer_sequence<int, 40>());

// Throws on an unknown class or field, so the accessors below do not dereference null.
Slot slotOf(const StandIn& s, std::string_view field) {
    auto cls = layout().find(s.className());
    if (cls != layout().end())
        if (auto it = cls->second.find(field); it != cls->second.end()) return it->second;
    throw std::logic_error(s.className() + " stand-in has no field " + std::string(field));
}

}  // namespace

void StandIn::start() {
    if (className().starts_with("Level")) nd::LevelScript::enroll(*this);
}

// Ask only for a field listed as Bool: the slot's address is cast without looking at its kind. The
// other accessors have the same rule for their own kinds.
bool& StandIn::boolean(std::string_view field) {
    return *static_cast<bool*>(slotAddress(*this, slotOf(*this, field)));
}
std::int32_t& StandIn::integer(std::string_view field) {
    return *static_cast<std::int32_t*>(slotAddress(*this, slotOf(*this, field)));
}
float& StandIn::real(std::string_view field) {
    return *static_cast<float*>(slotAddress(*this, slotOf(*this, field)));
}
nd::Ref<nd::GameObject>& StandIn::object(std::string_view field) {
    return *static_cast<nd::Ref<nd::GameObject>*>(slotAddress(*this, slotOf(*this, field)));
}

// The name must be one registered here, because the new component is cast to StandIn unchecked.
StandIn* addStandIn(nd::GameObject& object, std::string_view className) {
    const nd::ClassInfo* info = nd::ClassRegistry::get().find(className);
    if (!info) throw std::logic_error("no stand-in " + std::string(className));
    return static_cast<StandIn*>(object.addComponent(*info));
}

}  // namespace ndtest
