#pragma once
// One state of an Animator's description: which parameter shows it, and the pose it shows.
#include <string>

#include "platform/core/Reflection.h"

namespace nd {

struct AnimatorState {
    std::string name;
    // Parameter that must be true for this state; empty with an empty trigger marks the default.
    std::string conditionBool;
    // Trigger that plays this state (for `duration`, then `next` or back to the parameters).
    std::string trigger;
    // The pose the renderer draws; the state's name when empty.
    std::string pose;
    float duration = 0;
    std::string next;

    bool isDefault() const { return conditionBool.empty() && trigger.empty(); }
    const std::string& shownPose() const { return pose.empty() ? name : pose; }

    static void reflect(RecordBuilder<AnimatorState>& r);
};

}  // namespace nd
