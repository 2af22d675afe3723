#pragma once
// Level 20: the bubble trap again. The neighbour has hidden his new bubble blaster for his
// nephew's party in the store room; the player takes it and catches him in a bubble, curled up
// as he falls into it; the bubble lifts him and lets him drop, and the front gate lights up as
// the way out while he comes running from anywhere in the house. A bubble that touches anything
// else first loses. What the shared components tell this level is answered in
// Level20_CutScene1.answers.cpp.
#include "game_flow/InstanceRef.h"
#include "levels/BubbleTrap.h"
#include "platform/core/Component.h"
#include "platform/core/Sequence.h"

namespace nd {

class Level20_CutScene1 : public Component, public BubbleTrap {
public:
    static inline Ref<Level20_CutScene1> instance =
        instanceRef<Level20_CutScene1>("Level20_CutScene1.instance");

    void start() override;

    Sequence Cutscene1Off();
};

}  // namespace nd
