#pragma once
// Level 7: the bottle at the neighbour opens the main door (with the earthquake); the medicine
// staging is the level's Level14_CutScene1. What the shared components tell this level is
// answered in Level7_CutScene1.answers.cpp; the script holds the level's staging (its
// operations below are still to be staged).
#include "game_flow/InstanceRef.h"
#include "platform/core/Component.h"

namespace nd {

class Level7_CutScene1 : public Component {
public:
    static inline Ref<Level7_CutScene1> instance =
        instanceRef<Level7_CutScene1>("Level7_CutScene1.instance");


    void start() override;
    void OpenDoorsMain();
};

}  // namespace nd
