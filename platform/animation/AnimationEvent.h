#pragma once
// A call made when an Animator's state has played for `time` seconds: the operation by name on
// the target object (the animator's own object when the target is empty).
//   className set:   on the first component of that class on the target.
//   className empty: on every component of the target that has an operation of that name.
// Each call runs behind the exception boundary; an operation nobody has is one error line.
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"

namespace nd {

struct AnimationEvent {
    std::string state;
    float time = 0;
    std::string operation;
    Ref<GameObject> target;
    std::string className;  // "class" in scene files

    // Calls the operation on behalf of `animator` (whose object is the default target).
    void fire(Component& animator) const;

    static void reflect(RecordBuilder<AnimationEvent>& r);
};

}  // namespace nd
