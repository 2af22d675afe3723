#pragma once
// Level 16: the flags. After the opening a camera shows the flags on the way for three seconds,
// then the player follows the chain of checkpoints upstairs; from the fifth one on the neighbour
// notices the player only up close, and an apple or a cola taken wins two seconds later.
#include <cstdint>

#include "game_flow/InstanceRef.h"
#include "platform/core/Component.h"
#include "platform/core/Sequence.h"

namespace nd {

class Level16 : public Component {
public:
    static inline Ref<Level16> instance = instanceRef<Level16>("Level16.instance");

    static constexpr float kFlagCameraTime = 3.0f;
    static constexpr int kCheckpointsForDialog2 = 5;
    static constexpr float kChaseAfterCheckpoints = 3.0f;

    Ref<GameObject> Player;
    Ref<GameObject> Playerthings;
    Ref<GameObject> Enemy;
    Ref<GameObject> Cutscene1;
    Ref<GameObject> FlagCamera;
    Ref<GameObject> OpenUpperRoomRight;
    Ref<GameObject> ClosedUpperRoomRight;
    Ref<GameObject> UpperRoomDoorWithStairs;
    Ref<GameObject> ClosedUpperRoomRightDoor;
    Ref<GameObject> ClosedUpperLeftRoom;
    // Where the neighbour waits until the flag camera lets him back into play.
    Ref<GameObject> EnemyTransFormPosition;
    float Cutscene1Offtime = 7;
    std::int32_t num = 0;   // checkpoints passed
    std::int32_t num1 = 1;  // 1 until dialog 2 has shown

    void start() override;
    void update() override;

    Sequence Cutscene1Off();
    Sequence FlagCameraOff();
};

}  // namespace nd
