#pragma once
// Level 10: the store room's children, freed at its first opening; the closing cutscene at the
// finish. What the shared components tell this level is answered in Level10.answers.cpp; the
// script holds the level's staging (its operations below are still to be staged).
#include "game_flow/InstanceRef.h"
#include "platform/core/Component.h"

namespace nd {

class Level10 : public Component {
public:
    static inline Ref<Level10> instance =
        instanceRef<Level10>("Level10.instance");

    Ref<GameObject> Kids;

    void start() override;
    void CutScene2();
};

}  // namespace nd
