#pragma once
// One key of an AnimationTrack: where the object is at `time` seconds.
#include "platform/core/Math.h"
#include "platform/core/Reflection.h"

namespace nd {

struct AnimationKey {
    float time = 0;
    Vec3 position{0, 0, 0};
    Vec3 rotation{0, 0, 0};  // Euler degrees

    static void reflect(RecordBuilder<AnimationKey>& r);
};

}  // namespace nd
