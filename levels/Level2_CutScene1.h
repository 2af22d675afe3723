#pragma once
// Level 2: the water gun: a spray at the neighbour opens the main door and sends him off; a
// plain door then wins. What the shared components tell this level is answered in
// Level2_CutScene1.answers.cpp; the script holds the level's staging (its operations below are
// still to be staged).
#include "game_flow/InstanceRef.h"
#include "platform/core/Component.h"

namespace nd {

class Level2_CutScene1 : public Component {
public:
    static inline Ref<Level2_CutScene1> instance =
        instanceRef<Level2_CutScene1>("Level2_CutScene1.instance");

    Ref<GameObject> waterGun_FootStep;
    Ref<GameObject> waterGun;

    void start() override;
    void OpenDoorsMain();
};

}  // namespace nd
