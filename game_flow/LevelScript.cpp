#include "game_flow/LevelScript.h"

#include <map>
#include <stdexcept>

#include "game_flow/Preferences.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/core/World.h"

namespace nd {

namespace {

// Live scripts by class name. The handles read empty once their script is destroyed.
std::map<std::string, Ref<Component>, std::less<>>& enrolled() {
    static std::map<std::string, Ref<Component>, std::less<>> scripts;
    return scripts;
}

}  // namespace

int currentLevel() {
    Preferences* prefs = Preferences::Instance.tryGet();
    return prefs ? prefs->Level() : 0;
}

void LevelScript::enroll(Component& script) {
    enrolled()[script.className()].reset(&script);
}

LevelScript LevelScript::any(std::string_view className) {
    auto& scripts = enrolled();
    auto it = scripts.find(className);
    return LevelScript(it == scripts.end() ? nullptr : it->second.tryGet());
}

LevelScript LevelScript::find(int level, std::string_view className) {
    if (level != currentLevel()) return LevelScript(nullptr);
    return any(className);
}

void LevelScript::call(std::string_view operation) const {
    if (!script_) return;
    Component* c = script_;
    World::guarded(&c->gameObject(), c, "level hook", [&] { callOperation(*c, operation); });
}

void LevelScript::call(std::string_view operation, int argument) const {
    if (!script_) return;
    Component* c = script_;
    World::guarded(&c->gameObject(), c, "level hook",
                   [&] { callOperation(*c, operation, argument); });
}

// The address of a reflected field of the wanted kind. A name the class does not have is a
// fault of the hook, not of the content: it throws, so the test of every hook catches it.
void* LevelScript::fieldAddress(std::string_view field, int kind) const {
    const FieldInfo* info = script_->classInfo().field(field);
    if (!info || int(info->type->kind) != kind)
        throw std::logic_error(script_->className() + " has no field " + std::string(field) +
                               " of kind " + std::to_string(kind));
    return info->address(script_);
}

GameObject* LevelScript::object(std::string_view field) const {
    if (!script_) return nullptr;
    auto* ref = static_cast<Ref<GameObject>*>(fieldAddress(field, int(FieldKind::ObjectRef)));
    return ref->tryGet();
}

void LevelScript::setActive(std::string_view field, bool active) const {
    if (GameObject* o = object(field)) o->setActive(active);
}

template <class T>
static T& fieldAs(void* p) {
    return *static_cast<T*>(p);
}

bool LevelScript::getBool(std::string_view field) const {
    return script_ && fieldAs<bool>(fieldAddress(field, int(FieldKind::Bool)));
}
void LevelScript::setBool(std::string_view field, bool value) const {
    if (script_) fieldAs<bool>(fieldAddress(field, int(FieldKind::Bool))) = value;
}
int LevelScript::getInt(std::string_view field) const {
    return script_ ? fieldAs<std::int32_t>(fieldAddress(field, int(FieldKind::Int))) : 0;
}
void LevelScript::setInt(std::string_view field, int value) const {
    if (script_) fieldAs<std::int32_t>(fieldAddress(field, int(FieldKind::Int))) = value;
}
float LevelScript::getFloat(std::string_view field) const {
    return script_ ? fieldAs<float>(fieldAddress(field, int(FieldKind::Float))) : 0.0f;
}
void LevelScript::setFloat(std::string_view field, float value) const {
    if (script_) fieldAs<float>(fieldAddress(field, int(FieldKind::Float))) = value;
}

}  // namespace nd
