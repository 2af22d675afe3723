#pragma once
// A finishing area for the neighbour: the level is won when the neighbour walks, falls or is
// pushed into its volume, or runs into its body.
#include "platform/core/Component.h"

namespace nd {

class LevelCompleteEnemy : public Component {
public:
    void onTriggerEnter(const Contact& contact) override;
    void onCollisionEnter(const Contact& contact) override;
};

}  // namespace nd
