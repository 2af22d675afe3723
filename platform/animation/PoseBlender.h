#pragma once
// Moves the parts an Animator's poses name from wherever they are towards the pose now shown,
// over a blend time: positions linearly, rotations along the shortest arc. Each part's rest
// pose is taken the first time a blend reaches it; a part no pose names is never touched. A
// missing part is one warning line, then skipped.
#include <string_view>
#include <vector>

#include "platform/animation/AnimatorPose.h"
#include "platform/core/GameObject.h"

namespace nd {

class PoseBlender {
public:
    // Starts a blend of every part named in `poses` to the pose called `shown` (parts it does not
    // name, or every part when there is no such pose, go back to rest). 0 seconds: at once.
    void blendTo(GameObject& root, const std::vector<AnimatorPose>& poses, std::string_view shown,
                 float seconds);
    void advance(float dt);
    bool blending() const { return elapsed_ < duration_; }

private:
    struct Part {
        Ref<GameObject> object;
        std::string path;  // as the pose that first named it wrote it
        Vec3 restPosition{0, 0, 0};
        Quat restRotation{1, 0, 0, 0};
        Vec3 fromPosition{0, 0, 0}, toPosition{0, 0, 0};
        Quat fromRotation{1, 0, 0, 0}, toRotation{1, 0, 0, 0};
    };

    Part* partFor(GameObject& object);
    void collect(GameObject& root, const std::vector<AnimatorPose>& poses);
    // Whether what the last collect found still holds: the same pose list, every part alive and
    // where its path leads, none missing. Blends are then a lookup, not a search by name.
    bool collectedStillHolds(const GameObject& root, const std::vector<AnimatorPose>& poses) const;
    void apply(float u);

    std::vector<Part> parts_;
    // partOf_[pose][part]: the index in parts_ of what that pose's part names, -1 when missing.
    std::vector<std::vector<int>> partOf_;
    const AnimatorPose* collectedFor_ = nullptr;
    bool missing_ = false;
    float elapsed_ = 0;
    float duration_ = 0;
    bool collected_ = false;
};

}  // namespace nd
