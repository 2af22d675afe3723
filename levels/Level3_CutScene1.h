#pragma once
// Level 3: the water bottle thrown at the neighbour (a spare one for a first miss); the napkin
// wins. What the shared components tell this level is answered in Level3_CutScene1.answers.cpp;
// the script holds the level's staging (its operations below are still to be staged).
#include "game_flow/InstanceRef.h"
#include "platform/core/Component.h"

namespace nd {

class Level3_CutScene1 : public Component {
public:
    static inline Ref<Level3_CutScene1> instance =
        instanceRef<Level3_CutScene1>("Level3_CutScene1.instance");

    Ref<GameObject> napkin_FootStep;
    Ref<GameObject> napkin;
    Ref<GameObject> water_FootStep;
    Ref<GameObject> throwWater_FootStep;
    Ref<GameObject> WaterBottle;
    Ref<GameObject> WaterBottle2;
    Ref<GameObject> Enemy;

    void start() override;
    void OpenDoorsMain();
};

}  // namespace nd
