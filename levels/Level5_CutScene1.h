#pragma once
// Level 5: the dark house: the torch, its two batteries, the way out. What the shared
// components tell this level is answered in Level5_CutScene1.answers.cpp; the script holds the
// level's staging (its operations below are still to be staged).
#include "game_flow/InstanceRef.h"
#include "platform/core/Component.h"

namespace nd {

class Level5_CutScene1 : public Component {
public:
    static inline Ref<Level5_CutScene1> instance =
        instanceRef<Level5_CutScene1>("Level5_CutScene1.instance");

    Ref<GameObject> torch_FootStep;
    Ref<GameObject> LevelCompleteMagicEura;
    Ref<GameObject> footStep;

    void start() override;
};

}  // namespace nd
