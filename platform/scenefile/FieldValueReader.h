#pragma once
// Writes one JSON value into a reflected field of any kind, resolving references by path.
// A bad value is reported and skipped: the field keeps what it held (an array keeps its length,
// with the bad element left as it was, a record its other fields).
#include <string>

#include "platform/scenefile/JsonReader.h"

namespace nd {

class Component;
class GameObject;
class ScenePathIndex;
struct TypeDesc;

// Where a value was written: its file, and the object its relative paths start from (a prefab
// instance's root; null in a scene file, where they start from the scene root).
struct ValueScope {
    const SceneDocument* doc = nullptr;
    const GameObject* base = nullptr;
};

class FieldValueReader {
public:
    FieldValueReader(const ScenePathIndex& paths, JsonReader& json) : paths_(paths), json_(json) {}

    // `owner` names the field in messages ("Door.hint").
    void read(const TypeDesc& type, void* field, const Json& value, const ValueScope& scope,
              const std::string& owner);

private:
    void readScalar(const TypeDesc& type, void* field, const Json& value, const ValueScope& scope);
    void readEnum(const TypeDesc& type, void* field, const Json& value, const ValueScope& scope);
    void readObjectRef(void* field, const Json& value, const ValueScope& scope);
    void readComponentRef(const TypeDesc& type, void* field, const Json& value,
                          const ValueScope& scope);
    void readArray(const TypeDesc& type, void* field, const Json& value, const ValueScope& scope,
                   const std::string& owner);
    void readRecord(const TypeDesc& type, void* field, const Json& value, const ValueScope& scope,
                    const std::string& owner);
    void readEvents(void* field, const Json& value, const ValueScope& scope);
    bool readEventCall(const Json& entry, const ValueScope& scope, struct EventCall& call);

    // The one object a path names, or nullptr after reporting why.
    GameObject* resolve(const Json& path, const ValueScope& scope);

    const ScenePathIndex& paths_;
    JsonReader& json_;
};

}  // namespace nd
