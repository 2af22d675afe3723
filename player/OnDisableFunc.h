#pragma once
// The missed-pan report: switching the object it sits on off tells the level (PanMissed), whose
// answer sets the neighbour hunting. Removing the object (a scene being unloaded) is not a switch-off.
#include "platform/core/Component.h"

namespace nd {

class OnDisableFunc : public Component {
public:
    void onDisable() override;
};

}  // namespace nd
