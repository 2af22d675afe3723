/*
 * Turns JSON into field values by dispatching on the kind of the reflected type. Arrays and
 * records call back into read for their contents with the same scope, so relative paths at any
 * depth start from the same object. References are looked up at once in the path index, so the
 * objects they name must be indexed before reading starts. Failures are not returned to the caller
 * of read: they go to the shared JsonReader, and reading goes on with the next value.
 */
#include "platform/scenefile/FieldValueReader.h"

#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/scenefile/ScenePathIndex.h"

namespace nd {

// `field` must point to an object of exactly the C++ type that `type` describes, because the
// readers below cast it without a check.
void FieldValueReader::read(const TypeDesc& type, void* field, const Json& value,
                            const ValueScope& scope, const std::string& owner) {
    switch (type.kind) {
        case FieldKind::Enum: readEnum(type, field, value, scope); break;
        case FieldKind::ObjectRef: readObjectRef(field, value, scope); break;
        case FieldKind::ComponentRef: readComponentRef(type, field, value, scope); break;
        case FieldKind::Array: readArray(type, field, value, scope, owner); break;
        case FieldKind::Record: readRecord(type, field, value, scope, owner); break;
        case FieldKind::Event: readEvents(field, value, scope); break;
        default: readScalar(type, field, value, scope);
    }
}

void FieldValueReader::readScalar(const TypeDesc& type, void* field, const Json& value,
                                  const ValueScope& scope) {
    const SceneDocument& doc = *scope.doc;
    switch (type.kind) {
        case FieldKind::Bool:
            // An empty optional means the error is already recorded, so each case here just skips
            // the assignment.
            if (auto v = json_.boolean(doc, value)) *static_cast<bool*>(field) = *v;
            break;
        case FieldKind::Int:
            if (auto v = json_.int32(doc, value)) *static_cast<std::int32_t*>(field) = *v;
            break;
        case FieldKind::Float:
            if (auto v = json_.number(doc, value)) *static_cast<float*>(field) = *v;
            break;
        case FieldKind::Text:
            if (auto v = json_.text(doc, value)) *static_cast<std::string*>(field) = *v;
            break;
        case FieldKind::Vector:
            if (auto v = json_.vector(doc, value)) *static_cast<Vec3*>(field) = *v;
            break;
        case FieldKind::Colour:
            if (auto v = json_.colour(doc, value)) *static_cast<Color*>(field) = *v;
            break;
        default: json_.fail(doc, value, "fields of kind " + type.name + " cannot be set");
    }
}

void FieldValueReader::readEnum(const TypeDesc& type, void* field, const Json& value,
                                const ValueScope& scope) {
    if (!value.isString()) return json_.wrongType(*scope.doc, value, "enumeration name");
    const std::string_view name = value.text();
    // The list of names grows during the search, so it is complete only when nothing matched,
    // which is the one case that prints it.
    std::string allowed;
    for (const auto& [n, v] : type.enumValues) {
        if (n == name) return type.setEnum(field, v);
        allowed += (allowed.empty() ? "" : ", ") + n;
    }
    json_.fail(*scope.doc, value,
               "unknown enumeration name \"" + std::string(name) + "\" (allowed: " + allowed + ")");
}

// The path must already be known to be a string, since text() does not check the type. Callers
// test this first.
GameObject* FieldValueReader::resolve(const Json& path, const ValueScope& scope) {
    const std::string_view written = path.text();
    // An empty path counts as relative, and testing for it first keeps front() off an empty view.
    // With a base at "/Door", "Hinge" is looked up as "/Door/Hinge", while "/Hinge" ignores the
    // base.
    const bool relative = scope.base && (written.empty() || written.front() != '/');
    const std::string full =
        relative ? paths_.pathOf(*scope.base) + "/" + std::string(written)
                 : ScenePathIndex::normalise(written);
    const ScenePathIndex::Match m = paths_.find(full);
    // A path that several objects share is an error; the first match is not taken, as the
    // reference would then depend on index order.
    if (m.count == 1) return m.first;
    // For a relative path the message adds the expanded form, since the written text alone does
    // not show where the search began.
    const std::string shown =
        "\"" + std::string(written) + "\"" + (relative ? " (" + ScenePathIndex::normalise(full) + ")" : "");
    json_.fail(*scope.doc, path,
               m.count == 0 ? "unresolved reference " + shown
                            : "duplicate path " + shown + ": " + std::to_string(m.count) +
                                  " objects match");
    return nullptr;
}

void FieldValueReader::readObjectRef(void* field, const Json& value, const ValueScope& scope) {
    auto& ref = *static_cast<Ref<GameObject>*>(field);
    // Null is a valid value that clears the reference, unlike an unresolved path, which leaves the
    // old target in place.
    if (value.isNull()) return ref.reset();
    if (!value.isString()) return json_.wrongType(*scope.doc, value, "object path or null");
    if (GameObject* target = resolve(value, scope)) ref.reset(target);
}

void FieldValueReader::readComponentRef(const TypeDesc& type, void* field, const Json& value,
                                        const ValueScope& scope) {
    if (value.isNull()) {
        type.assignComponent(field, nullptr);
        return;
    }
    if (!value.isString()) return json_.wrongType(*scope.doc, value, "object path or null");
    // If several components of the target fit, the one listed first wins.
    GameObject* target = resolve(value, scope);
    if (!target) return;
    // The first component the typed assignment accepts: the referenced class or a subclass.
    for (const auto& c : target->components())
        if (type.assignComponent(field, c.get())) return;
    json_.fail(*scope.doc, value,
               "unresolved reference \"" + std::string(value.text()) + "\": " + target->path() +
                   " has no component of the referenced class");
}

void FieldValueReader::readArray(const TypeDesc& type, void* field, const Json& value,
                                 const ValueScope& scope, const std::string& owner) {
    if (!json_.isArray(*scope.doc, value, type.name)) return;
    type.resize(field, 0);
    // The array takes the JSON length even when elements fail: [1, "x", 3] read as ints gives
    // three elements and one error. The final size is set before the loop asks for element
    // addresses.
    type.resize(field, value.size());
    for (std::size_t i = 0; i < value.size(); ++i)
        read(*type.element, type.at(field, i), value[i], scope, owner);
}

void FieldValueReader::readRecord(const TypeDesc& type, void* field, const Json& value,
                                  const ValueScope& scope, const std::string& owner) {
    if (!json_.isObject(*scope.doc, value, "record (an object of its fields)")) return;
    const RecordInfo& record = *type.record();
    // The loop follows the JSON members, not the record's fields, so a field the file leaves out
    // keeps its current value.
    for (const Json::Member& m : value.members()) {
        const FieldInfo* f = record.field(m.key);
        if (!f) {
            json_.fail(*scope.doc, m.value,
                       "unknown field \"" + std::string(m.key) + "\" of the record in " + owner);
            // One unknown name does not stop the members after it from being read.
            continue;
        }
        read(*f->type, f->address(field), m.value, scope, owner);
    }
}

void FieldValueReader::readEvents(void* field, const Json& value, const ValueScope& scope) {
    if (!json_.isArray(*scope.doc, value, "event list (an array of calls)")) return;
    // Calls are gathered in a local list that replaces the field's list at the end. A value that
    // is not an array leaves the old calls alone; an array replaces them all, even if it is empty
    // or every entry was rejected.
    EventList list;
    for (const Json& entry : value.elements()) {
        EventCall call;
        if (readEventCall(entry, scope, call)) list.add(std::move(call));
    }
    *static_cast<EventList*>(field) = std::move(list);
}

// Checks the entry's form first, then class, operation, argument and finally the target object.
// `call` may already hold an argument when this returns false, so the caller must discard it.
bool FieldValueReader::readEventCall(const Json& entry, const ValueScope& scope, EventCall& call) {
    const SceneDocument& doc = *scope.doc;
    if (!json_.isObject(doc, entry, "event call ({\"target\", \"call\", \"arg\"})")) return false;
    // An unknown key is reported but does not reject the entry.
    json_.checkKeys(doc, entry, {"target", "call", "arg"});
    const Json* target = JsonReader::member(entry, "target");
    const Json* name = JsonReader::member(entry, "call");
    const Json* arg = JsonReader::member(entry, "arg");
    bool ok = true;
    // Both keys are visited before giving up, so an entry with neither gets two errors. The order
    // in the `ok` expression keeps a missing value from being dereferenced.
    for (auto [key, v] : {std::pair{"target", target}, std::pair{"call", name}}) {
        if (!v) json_.fail(doc, entry, std::string("missing key \"") + key + "\"");
        ok = ok && v && json_.text(doc, *v);
    }
    if (!ok) return false;

    const std::string text(name->text());
    // The split is at the first dot: "Door.open" gives class "Door" and operation "open", and any
    // later dot stays in the operation name.
    const auto dot = text.find('.');
    if (dot == std::string::npos) {
        json_.fail(doc, *name, "malformed call \"" + text + "\" (expected \"Class.operation\")");
        return false;
    }
    const std::string className = text.substr(0, dot);
    const ClassInfo* cls = ClassRegistry::get().find(className);
    if (!cls) {
        json_.fail(doc, *name, "unknown class \"" + className + "\"");
        return false;
    }
    const OpInfo* op = cls->op(std::string_view(text).substr(dot + 1));
    if (!op) {
        json_.fail(doc, *name, "unknown operation \"" + text + "\"");
        return false;
    }
    // The presence of "arg" must match the operation exactly. An explicit null counts as present,
    // so it passes here and then fails the int read below.
    if (op->takesInt && !arg) {
        json_.fail(doc, entry, "missing int argument for " + text);
        return false;
    }
    if (!op->takesInt && arg) {
        json_.fail(doc, *arg, "unexpected argument for " + text + " (it takes none)");
        return false;
    }
    // After the two checks above, an argument can only be here if the operation takes an int.
    if (arg) {
        const auto v = json_.int32(doc, *arg);
        if (!v) return false;
        call.arg = *v;
    }

    GameObject* object = resolve(*target, scope);
    if (!object) return false;
    // The path names an object, but the operation belongs to a class, so the object must also
    // carry a component of that class.
    if (!object->getComponent(*cls)) {
        json_.fail(doc, *target, "unresolved reference \"" + std::string(target->text()) + "\": " +
                                     object->path() + " has no component " + cls->name);
        return false;
    }
    call.target.reset(object);
    call.cls = cls;
    call.op = op;
    return true;
}

}  // namespace nd
