#pragma once
// Level 4's hiding place: the player walking in starts cutscene 2, once (the volume switches
// itself off).
#include "platform/core/Component.h"

namespace nd {

class PlayNextScene : public Component {
public:
    void onTriggerEnter(const Contact& contact) override;
};

}  // namespace nd
