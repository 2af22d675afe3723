#pragma once
// Level 6: the oil pump: oil poured in the glowing area, then hiding. What the shared
// components tell this level is answered in Level6_CutScene1.answers.cpp; the script holds the
// level's staging (its operations below are still to be staged).
#include "game_flow/InstanceRef.h"
#include "platform/core/Component.h"

namespace nd {

class Level6_CutScene1 : public Component {
public:
    static inline Ref<Level6_CutScene1> instance =
        instanceRef<Level6_CutScene1>("Level6_CutScene1.instance");

    Ref<GameObject> MagicEuraForOil;
    Ref<GameObject> OilSteps;
    Ref<GameObject> PlayerHideMagicEura;

    void start() override;
};

}  // namespace nd
