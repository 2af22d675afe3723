#pragma once
// A doorway volume that tells the player's door handling whether the neighbour stands in it.
#include "platform/core/Component.h"

namespace nd {

class DetectEnemy1 : public Component {
public:
    void onTriggerEnter(const Contact& contact) override;
    void onTriggerExit(const Contact& contact) override;
};

}  // namespace nd
