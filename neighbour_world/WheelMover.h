#pragma once
// Spins its object about its own axes at a constant amount per frame (a wheel, a fan).
#include "platform/core/Component.h"

namespace nd {

class WheelMover : public Component {
public:
    float turnSpeed = 10;  // degrees per frame
    bool X = false;
    bool Y = false;
    bool Z = false;
    float direction = 1;  // -1 spins the other way

    void update() override;
};

}  // namespace nd
