/*
 * Enlarges the bubble one step per Bubble() call and raises a flag at launch size, keeping the
 * sizes between calls so that growth can pause and resume.
 */
#include "player/IncreaseBubbleSize.h"

#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"

namespace nd {

void IncreaseBubbleSize::start() { instance.reset(this); }

void IncreaseBubbleSize::Bubble() {
    transform().setLocalScale({sizeX, sizeY, sizeZ});
    // From 0.02, ten calls grow the sizes to about 0.12; the eleventh shows that size, sets the
    // flag and stops growing.
    if (double(sizeX) >= kLaunchSize && double(sizeY) >= kLaunchSize &&
        double(sizeZ) >= kLaunchSize) {
        BubbleEnoughSize = true;
        return;
    }
    sizeX += kGrowth;
    sizeY += kGrowth;
    sizeZ += kGrowth;
}

ND_COMPONENT(IncreaseBubbleSize) {
    r.field("sizeX", &IncreaseBubbleSize::sizeX)
        .field("sizeY", &IncreaseBubbleSize::sizeY)
        .field("sizeZ", &IncreaseBubbleSize::sizeZ)
        .field("BubbleEnoughSize", &IncreaseBubbleSize::BubbleEnoughSize)
        .op("Bubble", &IncreaseBubbleSize::Bubble);
}

}  // namespace nd
