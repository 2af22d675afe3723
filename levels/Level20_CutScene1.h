#pragma once
// Level 20: the bubble gun: the neighbour caught, lifted and let go opens the way out. What the
// shared components tell this level is answered in Level20_CutScene1.answers.cpp; the script
// holds the level's staging (its operations below are still to be staged).
#include "game_flow/InstanceRef.h"
#include "platform/core/Component.h"

namespace nd {

class Level20_CutScene1 : public Component {
public:
    static inline Ref<Level20_CutScene1> instance =
        instanceRef<Level20_CutScene1>("Level20_CutScene1.instance");

    Ref<GameObject> LevelCompleteMagicEura;

    void start() override;
};

}  // namespace nd
