/*
 * Registers poses and their parts by field name for reflection; a pose holds its parts as nested
 * records.
 */
#include "platform/animation/AnimatorPose.h"

namespace nd {

void PosePart::reflect(RecordBuilder<PosePart>& r) {
    r.field("path", &PosePart::path)
        .field("position", &PosePart::position)
        .field("rotation", &PosePart::rotation);
}

void AnimatorPose::reflect(RecordBuilder<AnimatorPose>& r) {
    r.field("name", &AnimatorPose::name).field("parts", &AnimatorPose::parts);
}

}  // namespace nd
