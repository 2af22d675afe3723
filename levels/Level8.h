#pragma once
// Level 8: the checkpoint chain it counts; an apple or a can wins. What the shared components
// tell this level is answered in Level8.answers.cpp; the script holds the level's staging (its
// operations below are still to be staged).
#include <cstdint>

#include "game_flow/InstanceRef.h"
#include "platform/core/Component.h"

namespace nd {

class Level8 : public Component {
public:
    static inline Ref<Level8> instance =
        instanceRef<Level8>("Level8.instance");

    std::int32_t num = 0;

    void start() override;
};

}  // namespace nd
