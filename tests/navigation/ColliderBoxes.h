#pragma once
// Scene geometry made of box colliders, for tests that build the mesh from a scene.
#include <string>

#include "TwoFloors.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"

namespace ndtest {

// A static box collider spanning min to max, centred on its object.
inline nd::GameObject* colliderBox(nd::World& w, nd::GameObject* parent, const std::string& name,
                                   const nd::Vec3& min, const nd::Vec3& max) {
    nd::GameObject* o = w.createObject(name, parent);
    o->transform().setPosition((min + max) * 0.5f);
    o->addComponent<nd::BoxCollider>()->size = max - min;
    return o;
}

inline void addTwoFloorsColliders(nd::World& w, nd::GameObject* parent) {
    forEachTwoFloorsBox([&](const char* name, const nd::Vec3& min, const nd::Vec3& max) {
        colliderBox(w, parent, name, min, max);
    });
}

}  // namespace ndtest
