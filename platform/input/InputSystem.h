#pragma once
// Latches the touch controls and the standard input as the first step of every frame.
#include "platform/core/System.h"

namespace nd {

class InputSystem : public System {
public:
    void sampleInput() override;
};

}  // namespace nd
