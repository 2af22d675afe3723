#pragma once
// Level 4: the map and the glowing area it lights; the save-point hint lights the trail. What
// the shared components tell this level is answered in Level4_CutScene1.answers.cpp; the script
// holds the level's staging (its operations below are still to be staged).
#include "game_flow/InstanceRef.h"
#include "platform/core/Component.h"

namespace nd {

class Level4_CutScene1 : public Component {
public:
    static inline Ref<Level4_CutScene1> instance =
        instanceRef<Level4_CutScene1>("Level4_CutScene1.instance");

    Ref<GameObject> LightMagicEura;
    Ref<GameObject> map_FootStep;
    Ref<GameObject> footStep;

    void start() override;
};

}  // namespace nd
