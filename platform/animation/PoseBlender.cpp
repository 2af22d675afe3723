/*
 * Blends parts of an object tree between local poses. blendTo notes the rest pose of parts it has
 * not met, takes the present pose as the start and sets the goal; advance moves one clock shared
 * by the parts, and apply writes the mix. Goals are built from the rest pose, so changing pose
 * midway does not pile up offsets.
 */
#include "platform/animation/PoseBlender.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace nd {

namespace {
GameObject* resolve(GameObject& root, const std::string& path) {
    return path.empty() ? &root : root.findChild(path);
}
}  // namespace

PoseBlender::Part* PoseBlender::partFor(GameObject& object) {
    for (Part& p : parts_)
        if (p.object.tryGet() == &object) return &p;
    return nullptr;
}

void PoseBlender::collect(GameObject& root, const std::vector<AnimatorPose>& poses) {
    // Only the first collection warns, so a missing object is not reported at every pose change.
    // Later ones still pick up objects that have appeared since.
    const bool first = !collected_;
    collected_ = true;
    for (const AnimatorPose& pose : poses)
        for (const PosePart& pp : pose.parts) {
            GameObject* o = resolve(root, pp.path);
            if (!o) {
                if (first)
                    Log::get().warning(root.path() + " Animator: pose '" + pose.name +
                                       "' names no object '" + pp.path + "'");
                continue;
            }
            // A known part keeps its first rest pose; reading it again in mid-blend would take a
            // displaced pose for rest.
            if (partFor(*o)) continue;
            Part p;
            p.object.reset(o);
            p.restPosition = o->transform().localPosition();
            p.restRotation = o->transform().localRotation();
            parts_.push_back(p);
        }
}

void PoseBlender::blendTo(GameObject& root, const std::vector<AnimatorPose>& poses,
                          std::string_view shown, float seconds) {
    if (poses.empty()) return;
    collect(root, poses);
    // Destroyed objects must go before the loop below dereferences the handles.
    std::erase_if(parts_, [](const Part& p) { return !p.object; });
    for (Part& p : parts_) {
        const Transform& t = p.object->transform();
        // Starting from the present pose lets an interrupted blend turn without a jump.
        p.fromPosition = t.localPosition();
        p.fromRotation = t.localRotation();
        p.toPosition = p.restPosition;
        p.toRotation = p.restRotation;
    }
    const auto pose = std::find_if(poses.begin(), poses.end(),
                                   [&](const AnimatorPose& a) { return a.name == shown; });
    if (pose != poses.end())
        for (const PosePart& pp : pose->parts) {
            GameObject* o = resolve(root, pp.path);
            Part* p = o ? partFor(*o) : nullptr;
            if (!p) continue;
            // A rest of (0, 1, 0) with an offset of (0, 0.5, 0) gives (0, 1.5, 0). If a pose names
            // a part twice, the last entry wins.
            p->toPosition = p->restPosition + pp.position;
            p->toRotation = glm::normalize(p->restRotation * eulerToQuat(pp.rotation));
        }
    elapsed_ = 0;
    duration_ = std::max(0.0f, seconds);
    // With no duration blending() is false and advance would write nothing, so the goal is applied
    // here.
    if (duration_ == 0) apply(1);
}

void PoseBlender::advance(float dt) {
    if (!blending()) return;
    // Capped so the last step lands on u = 1: in a blend of 0.25 seconds, 0.24 plus 0.02 becomes
    // 0.25.
    elapsed_ = std::min(duration_, elapsed_ + dt);
    apply(elapsed_ / duration_);
}

void PoseBlender::apply(float u) {
    for (Part& p : parts_) {
        GameObject* o = p.object.tryGet();
        if (!o) continue;
        o->transform().setLocalPosition(glm::mix(p.fromPosition, p.toPosition, u));
        o->transform().setLocalRotation(glm::slerp(p.fromRotation, p.toRotation, u));
    }
}

}  // namespace nd
