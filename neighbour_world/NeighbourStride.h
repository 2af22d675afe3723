#pragma once
// The neighbour's gait: while its animator's "walk" or "run" is set, it swings between two
// stride poses by setting one of "walkA", "walkB", "runA", "runB" at a time, and sets "afraid"
// while a NeighbourAi on the same object is in fear mode and its agent moves. The states that show
// those poses are scene content (the Neighbour prefab); names the description does not use have
// no effect.
#include "platform/core/Component.h"

namespace nd {

class Animator;
class NeighbourAi;

class NeighbourStride : public Component {
public:
    float walkPeriod = 0.5f;  // seconds from one foot forward to the other
    float runPeriod = 0.3f;

    void awake() override;
    void update() override;

private:
    Animator* anim_ = nullptr;
    NeighbourAi* ai_ = nullptr;
    float phase_ = 0;
    bool second_ = false;
};

}  // namespace nd
