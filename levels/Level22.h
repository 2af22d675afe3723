#pragma once
// Level 22: bath night. The neighbour runs himself a bath with the radio on and shuts the
// bathroom door; the player follows the rings round the far side of the house, upstairs and
// through the kitchen. From the fifth on he is singing along and notices the player only up
// close, so the player can open the living room next to his bathroom, where an apple or a cola
// from his fruit bowl wins two seconds after it is taken.
#include <cstdint>

#include "game_flow/InstanceRef.h"
#include "platform/core/Component.h"
#include "platform/core/Sequence.h"

namespace nd {

class Level22 : public Component {
public:
    static inline Ref<Level22> instance = instanceRef<Level22>("Level22.instance");

    static constexpr int kCheckpointsForDialog2 = 5;
    static constexpr float kChaseAfterCheckpoints = 3.0f;

    Ref<GameObject> Player;
    Ref<GameObject> Playerthings;
    Ref<GameObject> Enemy;
    Ref<GameObject> Cutscene1;
    Ref<GameObject> OpenUpperRoomRight;
    Ref<GameObject> ClosedUpperRoomRight;
    Ref<GameObject> UpperRoomDoorWithStairs;
    // Where the neighbour is when the opening lets him back into play: in his bath.
    Ref<GameObject> EnemyTransFormPosition;
    float Cutscene1Offtime = 8;
    std::int32_t num = 0;   // checkpoints passed
    std::int32_t num1 = 1;  // 1 until dialog 2 has shown

    void start() override;
    void update() override;

    Sequence Cutscene1Off();
};

}  // namespace nd
