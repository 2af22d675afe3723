/*
 * Registers a key's time, position and rotation by name for reflection.
 */
#include "platform/animation/AnimationKey.h"

namespace nd {

void AnimationKey::reflect(RecordBuilder<AnimationKey>& r) {
    r.field("time", &AnimationKey::time)
        .field("position", &AnimationKey::position)
        .field("rotation", &AnimationKey::rotation);
}

}  // namespace nd
