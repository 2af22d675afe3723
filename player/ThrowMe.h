#pragma once
// Releases a throw when the scene calls Throw (the throwing animation's release, or the throw
// control): the item in the hand is thrown at its next frame.
#include "game_flow/InstanceRef.h"
#include "platform/core/Component.h"

namespace nd {

class ThrowMe : public Component {
public:
    static inline Ref<ThrowMe> instance = instanceRef<ThrowMe>("ThrowMe.instance");

    void start() override;
    void Throw();
};

}  // namespace nd
