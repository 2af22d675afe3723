#pragma once
// Lets an object fall once anything hits it: the first collision switches its gravity on.
#include "platform/core/Component.h"

namespace nd {

class DetectionCollision : public Component {
public:
    void onCollisionEnter(const Contact& contact) override;
};

}  // namespace nd
