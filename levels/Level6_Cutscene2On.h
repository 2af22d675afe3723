#pragma once
// Level 6's hiding place: every time the player walks in, cutscene 2 runs.
#include "platform/core/Component.h"

namespace nd {

class Level6_Cutscene2On : public Component {
public:
    void onTriggerEnter(const Contact& contact) override;
};

}  // namespace nd
