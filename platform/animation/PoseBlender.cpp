/*
 * Moves the parts named by an Animator's poses from where they stand to a pose's offsets from
 * their rest. blendTo checks that the parts found earlier still fit the poses, collects them again
 * if not, and fixes a start and an end for each; advance then carries them along by the share of
 * time elapsed. The rest is read once, when a part is first collected, so that must happen before
 * the blender moves it.
 */
#include "platform/animation/PoseBlender.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace nd {

namespace {

GameObject* resolve(GameObject& root, const std::string& path) {
    return path.empty() ? &root : root.findChild(path);
}

// Whether `object` is still where `path` leads from `root`: the names back up the path, then
// the root (a part may have been moved or renamed since it was found).
bool stillAt(const GameObject* object, const GameObject& root, std::string_view path) {
    // For "a/b" the object must be named b and its parent a, and that parent's parent must be the
    // root. An empty path skips the loop, leaving only the root itself to match.
    while (!path.empty()) {
        const auto slash = path.rfind('/');
        const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(0, slash);
        if (name.empty()) continue;
        if (!object || object->name() != name) return false;
        object = object->parent();
    }
    return object == &root;
}

}  // namespace

bool PoseBlender::collectedStillHolds(const GameObject& root,
                                      const std::vector<AnimatorPose>& poses) const {
    // A path that led nowhere last time forces a new search on each blend, so an object added
    // later is picked up.
    if (missing_ || collectedFor_ != poses.data() || partOf_.size() != poses.size()) return false;
    for (std::size_t i = 0; i < poses.size(); ++i)
        if (partOf_[i].size() != poses[i].parts.size()) return false;
    for (const Part& p : parts_)
        if (!p.object || !stillAt(p.object.tryGet(), root, p.path)) return false;
    return true;
}

PoseBlender::Part* PoseBlender::partFor(GameObject& object) {
    for (Part& p : parts_)
        if (p.object.tryGet() == &object) return &p;
    return nullptr;
}

void PoseBlender::collect(GameObject& root, const std::vector<AnimatorPose>& poses) {
    const bool first = !collected_;
    collected_ = true;
    // Surviving parts keep their stored rest: read again in the middle of a blend, a displaced
    // pose would pass for the rest.
    std::erase_if(parts_, [](const Part& p) { return !p.object; });
    collectedFor_ = poses.data();
    missing_ = false;
    partOf_.assign(poses.size(), {});
    for (std::size_t i = 0; i < poses.size(); ++i) {
        const AnimatorPose& pose = poses[i];
        partOf_[i].assign(pose.parts.size(), -1);
        for (std::size_t k = 0; k < pose.parts.size(); ++k) {
            const PosePart& pp = pose.parts[k];
            GameObject* o = resolve(root, pp.path);
            if (!o) {
                missing_ = true;
                if (first)
                    Log::get().warning(root.path() + " Animator: pose '" + pose.name +
                                       "' names no object '" + pp.path + "'");
                continue;
            }
            Part* found = partFor(*o);
            if (!found) {
                Part p;
                p.object.reset(o);
                p.path = pp.path;
                p.restPosition = o->transform().localPosition();
                p.restRotation = o->transform().localRotation();
                parts_.push_back(p);
                found = &parts_.back();
            }
            // Kept as an index because a later push_back may move the parts in memory.
            partOf_[i][k] = int(found - parts_.data());
        }
    }
}

void PoseBlender::blendTo(GameObject& root, const std::vector<AnimatorPose>& poses,
                          std::string_view shown, float seconds) {
    if (poses.empty()) return;
    if (!collectedStillHolds(root, poses)) collect(root, poses);
    // Starting from the current pose lets a new blend take over from an unfinished one without a
    // jump. The end defaults to rest, so parts the shown pose does not name return there.
    for (Part& p : parts_) {
        const Transform& t = p.object->transform();
        p.fromPosition = t.localPosition();
        p.fromRotation = t.localRotation();
        p.toPosition = p.restPosition;
        p.toRotation = p.restRotation;
    }
    const auto pose = std::find_if(poses.begin(), poses.end(),
                                   [&](const AnimatorPose& a) { return a.name == shown; });
    if (pose != poses.end())
        for (std::size_t k = 0; k < pose->parts.size(); ++k) {
            const PosePart& pp = pose->parts[k];
            const int index = partOf_[std::size_t(pose - poses.begin())][k];
            if (index < 0) continue;
            Part* p = &parts_[std::size_t(index)];
            p->toPosition = p->restPosition + pp.position;
            p->toRotation = glm::normalize(p->restRotation * eulerToQuat(pp.rotation));
        }
    elapsed_ = 0;
    duration_ = std::max(0.0f, seconds);
    if (duration_ == 0) apply(1);
}

void PoseBlender::advance(float dt) {
    if (!blending()) return;
    // The clamp lands the last step exactly on the end: with 0.25 seconds and frames of 0.1, the
    // shares are 0.4, 0.8 and 1.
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
