#pragma once
// Level 19: the powder and its glowing area. What the shared components tell this level is
// answered in Level19_CutScene1.answers.cpp; the script holds the level's staging (its
// operations below are still to be staged).
#include "game_flow/InstanceRef.h"
#include "platform/core/Component.h"

namespace nd {

class Level19_CutScene1 : public Component {
public:
    static inline Ref<Level19_CutScene1> instance =
        instanceRef<Level19_CutScene1>("Level19_CutScene1.instance");

    Ref<GameObject> MagicEuraForPowder;

    void start() override;
};

}  // namespace nd
