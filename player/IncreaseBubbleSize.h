#pragma once
// On the bubble: each growth step shows the sizes reached so far and grows them by 0.01 per
// axis, until all three reach launch size.
#include "game_flow/InstanceRef.h"
#include "platform/core/Component.h"

namespace nd {

class IncreaseBubbleSize : public Component {
public:
    static inline Ref<IncreaseBubbleSize> instance =
        instanceRef<IncreaseBubbleSize>("IncreaseBubbleSize.instance");

    static constexpr double kLaunchSize = 0.1184807;
    static constexpr float kGrowth = 0.01f;

    float sizeX = 0.02f;
    float sizeY = 0.02f;
    float sizeZ = 0.02f;
    bool BubbleEnoughSize = false;

    void start() override;
    void Bubble();
};

}  // namespace nd
