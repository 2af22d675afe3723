#pragma once
// Level 13: the bubble trap. After the opening the player finds the bubble gun and catches the
// neighbour in a bubble; the bubble lifts him and drops him, and the exit lights up while he
// comes running from anywhere in the house. A bubble that touches anything else first loses.
#include "game_flow/InstanceRef.h"
#include "platform/core/Component.h"
#include "platform/core/Sequence.h"

namespace nd {

class Level13_CutScene1 : public Component {
public:
    static inline Ref<Level13_CutScene1> instance =
        instanceRef<Level13_CutScene1>("Level13_CutScene1.instance");

    Ref<GameObject> Player;
    Ref<GameObject> Playerthings;
    Ref<GameObject> Enemy;
    Ref<GameObject> MainDoor;
    Ref<GameObject> Cutscene1;
    Ref<GameObject> ClosedMainDoor;
    Ref<GameObject> LevelCompleteMagicEura;
    float Cutscene1Offtime = 7;

    void start() override;

    Sequence Cutscene1Off();
};

}  // namespace nd
