#pragma once
// Level 13: the bubble trap. After the opening the player finds the bubble gun and catches the
// neighbour in a bubble; the bubble lifts him and drops him, and the exit lights up while he
// comes running from anywhere in the house. A bubble that touches anything else first loses.
#include "game_flow/InstanceRef.h"
#include "levels/BubbleTrap.h"
#include "platform/core/Component.h"
#include "platform/core/Sequence.h"

namespace nd {

class Level13_CutScene1 : public Component, public BubbleTrap {
public:
    static inline Ref<Level13_CutScene1> instance =
        instanceRef<Level13_CutScene1>("Level13_CutScene1.instance");

    void start() override;

    Sequence Cutscene1Off();
};

}  // namespace nd
