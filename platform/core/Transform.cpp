/*
 * Keeps position, rotation and scale relative to the parent and works out world values by walking
 * up the parents on each call, so nothing needs updating when a parent moves. World setters
 * convert back to local values and then call markChanged. A shared journal lists transforms; a
 * stored index counts only while journalEpoch_ equals epoch_.
 */
#include "platform/core/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/GameObject.h"

namespace nd {

std::vector<Transform*>& Transform::journal() {
    // Never deleted, so transforms destroyed during program exit can still reach it.
    static auto* const journal = new std::vector<Transform*>();
    return *journal;
}

Transform::~Transform() {
    // Nulls the slot instead of erasing it, which would shift the indices other transforms hold.
    if (journalEpoch_ == epoch_) journal()[journalIndex_] = nullptr;
}

void Transform::list() {
    std::vector<Transform*>& j = journal();
    // Must come before the epoch and index are taken, since clearing changes both.
    if (j.size() >= kJournalLimit) clearJournal();
    journalEpoch_ = epoch_;
    journalIndex_ = static_cast<std::uint32_t>(j.size());
    j.push_back(this);
}

void Transform::clearJournal() {
    journal().clear();
    ++epoch_;
}

Transform* Transform::parent() const {
    GameObject* p = owner_.parent();
    return p ? &p->transform() : nullptr;
}

Quat Transform::rotation() const {
    const Transform* p = parent();
    return p ? glm::normalize(p->rotation() * localRotation_) : localRotation_;
}

Vec3 Transform::lossyScale() const {
    const Transform* p = parent();
    return p ? p->lossyScale() * localScale_ : localScale_;
}

Vec3 Transform::position() const {
    const Transform* p = parent();
    return p ? p->transformPoint(localPosition_) : localPosition_;
}

Vec3 Transform::transformPoint(const Vec3& local) const {
    // Scale, then rotate, then move: with scale 2, no rotation and position (10,0,0), local
    // (1,0,0) becomes (12,0,0).
    return position() + rotation() * (lossyScale() * local);
}

Vec3 Transform::inverseTransformPoint(const Vec3& world) const {
    const Vec3 s = lossyScale();
    const Vec3 unrotated = glm::inverse(rotation()) * (world - position());
    // An axis scaled to zero cannot be inverted, so it yields 0 instead of dividing by zero.
    return {s.x != 0 ? unrotated.x / s.x : 0, s.y != 0 ? unrotated.y / s.y : 0,
            s.z != 0 ? unrotated.z / s.z : 0};
}

void Transform::setPosition(const Vec3& world) {
    const Transform* p = parent();
    localPosition_ = p ? p->inverseTransformPoint(world) : world;
    markChanged();
}

void Transform::setRotation(const Quat& world) {
    const Transform* p = parent();
    localRotation_ = glm::normalize(p ? glm::inverse(p->rotation()) * world : world);
    markChanged();
}

void Transform::lookAt(const Vec3& worldTarget, const Vec3& up) {
    setRotation(lookRotation(worldTarget - position(), up));
}

glm::mat4 Transform::localToWorld() const {
    glm::mat4 m = glm::translate(glm::mat4(1), position());
    m *= glm::mat4_cast(rotation());
    return glm::scale(m, lossyScale());
}

}  // namespace nd
