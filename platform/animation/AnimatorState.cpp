/*
 * Registers a state's fields by name for reflection; isDefault and shownPose are worked out from
 * them and not registered.
 */
#include "platform/animation/AnimatorState.h"

namespace nd {

void AnimatorState::reflect(RecordBuilder<AnimatorState>& r) {
    r.field("name", &AnimatorState::name)
        .field("conditionBool", &AnimatorState::conditionBool)
        .field("trigger", &AnimatorState::trigger)
        .field("pose", &AnimatorState::pose)
        .field("duration", &AnimatorState::duration)
        .field("next", &AnimatorState::next);
}

}  // namespace nd
