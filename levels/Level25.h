#pragma once
// Level 25: the children say goodbye at the level-complete triggers; silent checkpoints. What
// the shared components tell this level is answered in Level25.answers.cpp; the script holds
// the level's staging (its operations below are still to be staged).
#include "game_flow/InstanceRef.h"
#include "platform/core/Component.h"

namespace nd {

class Level25 : public Component {
public:
    static inline Ref<Level25> instance =
        instanceRef<Level25>("Level25.instance");


    void start() override;
    void CountTrigger();
};

}  // namespace nd
