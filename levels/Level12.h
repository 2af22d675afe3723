#pragma once
// Level 12: the letter locker and the dark house with the torch. What the shared components
// tell this level is answered in Level12.answers.cpp; the script holds the level's staging (its
// operations below are still to be staged).
#include "game_flow/InstanceRef.h"
#include "platform/core/Component.h"

namespace nd {

class Level12 : public Component {
public:
    static inline Ref<Level12> instance =
        instanceRef<Level12>("Level12.instance");

    Ref<GameObject> LevelCompleteMagicEura;
    Ref<GameObject> LevelUnlockInputField;

    void start() override;
};

}  // namespace nd
