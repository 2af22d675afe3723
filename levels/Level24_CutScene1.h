#pragma once
// Level 24: the letter locker again and the dark house with the torch. What the shared
// components tell this level is answered in Level24_CutScene1.answers.cpp; the script holds the
// level's staging (its operations below are still to be staged).
#include "game_flow/InstanceRef.h"
#include "platform/core/Component.h"

namespace nd {

class Level24_CutScene1 : public Component {
public:
    static inline Ref<Level24_CutScene1> instance =
        instanceRef<Level24_CutScene1>("Level24_CutScene1.instance");

    Ref<GameObject> LevelCompleteMagicEura;
    Ref<GameObject> LevelUnlockInputField;

    void start() override;
};

}  // namespace nd
