#pragma once
// One link of a chain of waypoints. The player walking into it tells the level (which may count
// the pass, or ask for silence), chimes, reveals the next link, and the link itself goes out
// 0.8 s later. The last link of a chain has no next one.
#include "platform/core/Component.h"

namespace nd {

class CheckPoint : public Component {
public:
    static constexpr float kOffDelay = 0.8f;

    Ref<GameObject> NextCheckPoint;

    void onTriggerEnter(const Contact& contact) override;

private:
    Sequence switchOff();
};

}  // namespace nd
