#pragma once
// A pose an Animator's states can show: offsets of its own object or of objects below it from
// where they rest (a door's hinge turned 90 degrees, a lid lifted). Parts a pose does not name
// rest.
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Reflection.h"

namespace nd {

struct PosePart {
    // '/'-separated names below the animator's object; empty for the object itself.
    std::string path;
    Vec3 position{0, 0, 0};  // added to the rest position, in the parent's frame
    Vec3 rotation{0, 0, 0};  // Euler degrees, turned on top of the rest rotation

    static void reflect(RecordBuilder<PosePart>& r);
};

struct AnimatorPose {
    std::string name;
    std::vector<PosePart> parts;

    static void reflect(RecordBuilder<AnimatorPose>& r);
};

}  // namespace nd
