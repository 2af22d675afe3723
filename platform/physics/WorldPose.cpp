/*
 * Computes poses by collecting an object's parents bottom-up into a fixed array, then composing
 * their local transforms top-down, so each step builds on a finished parent pose. The other
 * queries walk the same parent links and stop at the first hit.
 */
#include "platform/physics/WorldPose.h"

#include "platform/core/GameObject.h"

namespace nd {

namespace {

constexpr int kMaxDepth = 64;

void compose(Pose& p, const Transform& t) {
    // Position comes first because it needs the parent's rotation and scale, which the next lines
    // overwrite. Unrotated, a parent at x = 1 with scale 2 puts a child at local x = 3 at 1 + 2 *
    // 3 = 7.
    p.position = p.position + p.rotation * (p.scale * t.localPosition());
    p.rotation = glm::normalize(p.rotation * t.localRotation());
    p.scale = p.scale * t.localScale();
}

// Walks from `top` (exclusive, or the root when null) down to `object`.
Pose composeDown(const GameObject& object, const GameObject* top, Pose start, bool fromRoot) {
    const GameObject* chain[kMaxDepth];
    int n = 0;
    for (const GameObject* o = &object; o && o != top; o = o->parent()) {
        if (n == kMaxDepth) {
            const Transform& t = object.transform();
            return {t.position(), t.rotation(), t.lossyScale()};
        }
        chain[n++] = o;
    }
    int i = n - 1;
    if (fromRoot) {
        const Transform& root = chain[i--]->transform();
        start = {root.localPosition(), root.localRotation(), root.localScale()};
    }
    for (; i >= 0; --i) compose(start, chain[i]->transform());
    return start;
}

}  // namespace

Pose worldPose(const GameObject& object) { return composeDown(object, nullptr, {}, true); }

Pose poseUnder(const GameObject& object, const GameObject& base) {
    Pose start;
    // Only the scale is taken from the base; position and rotation start at identity, which keeps
    // the result relative.
    start.scale = worldPose(base).scale;
    Pose p = composeDown(object, &base, start, false);
    return p;
}

bool changedSince(const GameObject& object, std::uint64_t stamp) {
    // The comparison is strict: a change stamped exactly `stamp` counts as already seen.
    for (const GameObject* o = &object; o; o = o->parent())
        if (o->transform().changeStamp() > stamp) return true;
    return false;
}

bool isSelfOrBelow(const GameObject* object, const GameObject* ancestor) {
    for (const GameObject* o = object; o; o = o->parent())
        if (o == ancestor) return true;
    return false;
}

}  // namespace nd
