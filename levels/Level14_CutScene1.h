#pragma once
// Level 14: the medicine and its glowing area (level 7 carries this script beside its own).
// What the shared components tell this level is answered in Level14_CutScene1.answers.cpp; the
// script holds the level's staging (its operations below are still to be staged).
#include "game_flow/InstanceRef.h"
#include "platform/core/Component.h"

namespace nd {

class Level14_CutScene1 : public Component {
public:
    static inline Ref<Level14_CutScene1> instance =
        instanceRef<Level14_CutScene1>("Level14_CutScene1.instance");

    Ref<GameObject> MagicEuraLight;

    void start() override;
    void CutScene2On();
    void CutScene3();
};

}  // namespace nd
