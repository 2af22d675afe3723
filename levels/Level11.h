#pragma once
// Level 11: the computer's password, shown in the glowing area. What the shared components tell
// this level is answered in Level11.answers.cpp; the script holds the level's staging (its
// operations below are still to be staged).
#include "game_flow/InstanceRef.h"
#include "platform/core/Component.h"

namespace nd {

class Level11 : public Component {
public:
    static inline Ref<Level11> instance =
        instanceRef<Level11>("Level11.instance");

    Ref<GameObject> PasswordText;

    void start() override;
};

}  // namespace nd
