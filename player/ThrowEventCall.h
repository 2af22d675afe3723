#pragma once
// On every hand model: throws and drops the held item. A throw makes a copy of the item's
// template at the hand and pushes it, once, toward the point under the screen centre (when the
// camera looks at nothing, the request waits for the next frame). A drop, when another item is
// taken, lets a copy fall from the hand; a dropped item is not a throw, so it carries no
// reaction to what it lands on. Copies are removed after CopyLifetime seconds (0 keeps them).
#include "game_flow/InstanceRef.h"
#include "platform/core/Component.h"

namespace nd {

class ThrowEventCall : public Component {
public:
    static inline Ref<ThrowEventCall> instance =
        instanceRef<ThrowEventCall>("ThrowEventCall.instance");

    static constexpr float kRayLength = 10000;

    float ThrowForce = 30;
    Ref<GameObject> MainPrefabObject;
    Ref<GameObject> PrefabPositionToThrow;
    Ref<GameObject> ObjectsToThrow;
    bool isSimpleThrow = false;
    bool isAutoThrow = false;
    float CopyLifetime = 30;

    void start() override;
    void update() override;

private:
    GameObject* makeCopy();
    void throwCopy();
    void dropCopy();
};

}  // namespace nd
