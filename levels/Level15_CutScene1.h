#pragma once
// Level 15: the thrown item opens the main door and sends the neighbour off; misses cost
// nothing. What the shared components tell this level is answered in
// Level15_CutScene1.answers.cpp; the script holds the level's staging (its operations below are
// still to be staged).
#include "game_flow/InstanceRef.h"
#include "platform/core/Component.h"

namespace nd {

class Level15_CutScene1 : public Component {
public:
    static inline Ref<Level15_CutScene1> instance =
        instanceRef<Level15_CutScene1>("Level15_CutScene1.instance");


    void start() override;
    void OpenDoorsMain();
};

}  // namespace nd
