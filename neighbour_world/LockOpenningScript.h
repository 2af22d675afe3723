#pragma once
// The trigger in front of the letter locker: the player stepping in switches to the close-up
// view of the hands at the lock and shows the level's combination input (the combination itself
// belongs to the level's script).
#include "game_flow/InstanceRef.h"
#include "platform/core/Component.h"

namespace nd {

class Animator;

class LockOpenningScript : public Component {
public:
    static inline Ref<LockOpenningScript> instance =
        instanceRef<LockOpenningScript>("LockOpenningScript.instance");

    Ref<GameObject> PlayerThinhgs;  // the player's own view objects, hidden in the close-up
    Ref<GameObject> HandLock;       // the close-up of the hands at the lock
    Ref<GameObject> DoorLock;       // the lock as seen on the locker
    Ref<Animator> HandAnimator;

    void start() override;
    void onTriggerEnter(const Contact& contact) override;
};

}  // namespace nd
