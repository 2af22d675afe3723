#pragma once
// Level 23: the fire alarm frees the children; the lower door and the closing cutscenes. What
// the shared components tell this level is answered in Level23.answers.cpp; the script holds
// the level's staging (its operations below are still to be staged).
#include "game_flow/InstanceRef.h"
#include "platform/core/Component.h"

namespace nd {

class Level23 : public Component {
public:
    static inline Ref<Level23> instance =
        instanceRef<Level23>("Level23.instance");

    Ref<GameObject> OffMeshLink;
    Ref<GameObject> MagicEura;

    void start() override;
    void CutScene2();
    void CutScene3();
};

}  // namespace nd
