#pragma once
// Level 9's missed-pan report: switching the object it sits on off sets the neighbour hunting
// through the level script. Removing the object (a scene being unloaded) is not a switch-off.
#include "platform/core/Component.h"

namespace nd {

class OnDisableFunc : public Component {
public:
    void onDisable() override;
};

}  // namespace nd
