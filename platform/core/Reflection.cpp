/*
 * Finds reflection entries by name or C++ type and runs operations through them. ND_COMPONENT's
 * static initialisers feed add(), which files each class in two maps: byName_ owns it, byType_
 * only points to it. callOperation() checks the argument against the class's OpInfo before
 * calling.
 */
#include "platform/core/Reflection.h"

#include <stdexcept>

#include "platform/core/GameObject.h"

namespace nd {

const FieldInfo* RecordInfo::field(std::string_view n) const {
    for (const auto& f : fields)
        if (f.name == n) return &f;
    return nullptr;
}

const FieldInfo* ClassInfo::field(std::string_view n) const {
    // The first match wins, so where a class and its base() share a name, the one declared earlier
    // is found.
    for (const auto& f : fields)
        if (f.name == n) return &f;
    return nullptr;
}

const OpInfo* ClassInfo::op(std::string_view n) const {
    for (const auto& o : ops)
        if (o.name == n) return &o;
    return nullptr;
}

ClassRegistry& ClassRegistry::get() {
    // Built on first use, so static initialisers in any source file can register, whatever order
    // they run in.
    static ClassRegistry registry;
    return registry;
}

const ClassInfo* ClassRegistry::find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second.get();
}

const ClassInfo* ClassRegistry::find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

const ClassInfo& ClassRegistry::add(std::unique_ptr<ClassInfo> info) {
    // Checked before either map changes, so a duplicate leaves the registry as it was.
    if (find(info->name)) throw std::logic_error("class registered twice: " + info->name);
    const ClassInfo* raw = info.get();
    byType_[raw->type] = raw;
    byName_.emplace(raw->name, std::move(info));
    return *raw;
}

std::vector<const ClassInfo*> ClassRegistry::all() const {
    std::vector<const ClassInfo*> out;
    for (const auto& [name, info] : byName_) out.push_back(info.get());
    return out;
}

void callOperation(Component& component, std::string_view operation, std::optional<int> arg) {
    const OpInfo* op = component.classInfo().op(operation);
    if (!op)
        throw std::runtime_error("class " + component.className() + " has no operation '" +
                                 std::string(operation) + "'");
    if (op->takesInt && !arg)
        throw std::runtime_error(component.className() + "." + op->name + " needs an int argument");
    if (!op->takesInt && arg)
        throw std::runtime_error(component.className() + "." + op->name + " takes no argument");
    // The 0 is only a filler for operations without an argument.
    op->call(component, arg.value_or(0));
}

}  // namespace nd
