#pragma once
// The volume of a camera's detection rays: the player walking into it, or into its body, loses
// the level.
#include "platform/core/Component.h"

namespace nd {

class CameraRaysDetected : public Component {
public:
    void onTriggerEnter(const Contact& contact) override;
    void onCollisionEnter(const Contact& contact) override;
};

}  // namespace nd
