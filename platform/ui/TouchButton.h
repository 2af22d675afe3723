#pragma once
// Makes the UiButton on its object an on-screen control of the touch controls: while the button
// is held, `key` is held in TouchControls (a key such as "LeftShift", or with `isButton` a
// button such as "Fire1"), exactly as the touch overlay's own round buttons do.
#include <string>

#include "platform/core/Component.h"

namespace nd {

class TouchButton : public Component {
public:
    std::string key;
    bool isButton = false;

    // Called by the UiButton when its first finger lands and when its last one lets go.
    void setHeld(bool held);
    bool holding() const { return holding_; }

    void onDisable() override { setHeld(false); }

private:
    bool holding_ = false;
};

}  // namespace nd
