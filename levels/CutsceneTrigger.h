#pragma once
// A volume on the mission's way that starts a level's cutscene when the player walks into it:
// it raises `onPlayerEnter` (wired in the level's root to the script's operation) and switches
// its own object off, so the cutscene starts once.
#include "platform/core/Component.h"
#include "platform/core/EventList.h"

namespace nd {

class CutsceneTrigger : public Component {
public:
    EventList onPlayerEnter;

    void onTriggerEnter(const Contact& contact) override;
};

}  // namespace nd
