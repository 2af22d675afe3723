#pragma once
// Level 9: the plates thrown at the neighbour, counted; a miss brings the pan hint and the
// hunt. What the shared components tell this level is answered in Level9.answers.cpp; the
// script holds the level's staging (its operations below are still to be staged).
#include <cstdint>

#include "game_flow/InstanceRef.h"
#include "platform/core/Component.h"

namespace nd {

class Level9 : public Component {
public:
    static inline Ref<Level9> instance =
        instanceRef<Level9>("Level9.instance");

    std::int32_t TimeEnemyHit = 0;
    Ref<GameObject> Enemy;

    void start() override;
    void MissedPan();
};

}  // namespace nd
