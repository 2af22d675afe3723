#pragma once
// What a contact callback is told: the other object and, when physics knows it, the other
// collider, the contact point and normal.
#include "platform/core/Math.h"

namespace nd {

class GameObject;
class Component;

enum class ContactKind { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter, ParticleHit };

struct Contact {
    GameObject* other = nullptr;
    Component* otherCollider = nullptr;
    Vec3 point{0, 0, 0};
    Vec3 normal{0, 0, 0};
    Vec3 relativeVelocity{0, 0, 0};
};

// Delivers a contact to every component of `target` (enabled or not) while the object is active
// in the hierarchy, each call behind the exception boundary.
void dispatchContact(GameObject& target, ContactKind kind, const Contact& contact);

}  // namespace nd
