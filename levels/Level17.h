#pragma once
// Level 17: the television, the light switch and the frying pan; the chain it opens and counts.
// What the shared components tell this level is answered in Level17.answers.cpp; the script
// holds the level's staging (its operations below are still to be staged).
#include <cstdint>

#include "game_flow/InstanceRef.h"
#include "platform/core/Component.h"

namespace nd {

class Level17 : public Component {
public:
    static inline Ref<Level17> instance =
        instanceRef<Level17>("Level17.instance");

    Ref<GameObject> FryPan;
    std::int32_t num = 0;
    Ref<GameObject> CheckPoints;

    void start() override;
    void CutScene2();
};

}  // namespace nd
