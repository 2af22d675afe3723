#pragma once
// Position, rotation and scale of an object relative to its parent; world values are derived
// through the parent chain on every read, so they are never stale.
//
// Every change of the local values, and every change of parent, takes a fresh number from one
// process-wide counter that only counts up. A reader that noted the counter when it last looked
// can then tell whether an object's world pose may have changed since: only if the object or one
// of its parents carries a later number. The physics world reads thousands of static house
// colliders that way instead of recomputing their poses every step.
//
// Every transform that changes is also listed, once, in one process-wide journal of changed
// transforms, so a reader can go through what changed since it last looked instead of asking
// every object. The journal is cleared by its reader (or by itself once it grows long, which a
// reader notices by its epoch, and then looks at everything); a destroyed transform leaves an
// empty entry. A transform may also be marked watched: something (a physics volume) sits on its
// object or below, so its changes matter to a reader; the mark is never taken off.
#include <cstdint>
#include <vector>

#include "platform/core/Math.h"

namespace nd {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) { markChanged(); }
    ~Transform();
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return owner_; }
    Transform* parent() const;

    const Vec3& localPosition() const { return localPosition_; }
    const Quat& localRotation() const { return localRotation_; }
    const Vec3& localScale() const { return localScale_; }
    void setLocalPosition(const Vec3& p) {
        localPosition_ = p;
        markChanged();
    }
    void setLocalRotation(const Quat& q) {
        localRotation_ = glm::normalize(q);
        markChanged();
    }
    void setLocalScale(const Vec3& s) {
        localScale_ = s;
        markChanged();
    }

    Vec3 position() const;
    Quat rotation() const;
    Vec3 lossyScale() const;
    void setPosition(const Vec3& world);
    void setRotation(const Quat& world);

    Vec3 localEulerAngles() const { return quatToEuler(localRotation_); }
    void setLocalEulerAngles(const Vec3& degrees) { setLocalRotation(eulerToQuat(degrees)); }
    Vec3 eulerAngles() const { return quatToEuler(rotation()); }
    void setEulerAngles(const Vec3& degrees) { setRotation(eulerToQuat(degrees)); }

    Vec3 forward() const { return rotation() * kForward; }
    Vec3 right() const { return rotation() * kRight; }
    Vec3 up() const { return rotation() * kUp; }

    void translate(const Vec3& worldDelta) { setPosition(position() + worldDelta); }
    void lookAt(const Vec3& worldTarget, const Vec3& up = kUp);

    Vec3 transformPoint(const Vec3& local) const;
    Vec3 inverseTransformPoint(const Vec3& world) const;
    glm::mat4 localToWorld() const;

    // The counter's value at this transform's last change (see the top of this file).
    std::uint64_t changeStamp() const { return stamp_; }
    // The counter's current value: every change after this call carries a larger stamp.
    static std::uint64_t changeClock() { return clock_; }
    // Called for changes made outside the setters (a new parent).
    void markChanged() {
        stamp_ = ++clock_;
        if (journalEpoch_ != epoch_) list();
    }

    // The journal of changed transforms since it was last cleared (entries may be null: destroyed
    // since), and its epoch, which every clearing takes a step further.
    static const std::vector<Transform*>& changedTransforms() { return journal(); }
    static std::uint64_t journalEpoch() { return epoch_; }
    static void clearJournal();
    // Longest the journal grows before it clears itself.
    static constexpr std::size_t kJournalLimit = 1u << 16;

    bool watched() const { return watched_; }
    void watch() const { watched_ = true; }

private:
    void list();
    // Never freed: transforms of objects that outlive the statics still leave it.
    static std::vector<Transform*>& journal();

    static inline std::uint64_t clock_ = 0;
    static inline std::uint64_t epoch_ = 1;
    GameObject& owner_;
    Vec3 localPosition_{0, 0, 0};
    Quat localRotation_{1, 0, 0, 0};
    Vec3 localScale_{1, 1, 1};
    std::uint64_t stamp_ = 0;
    std::uint64_t journalEpoch_ = 0;  // the epoch this transform was last listed in
    std::uint32_t journalIndex_ = 0;  // its place in the journal then
    mutable bool watched_ = false;
};

}  // namespace nd
