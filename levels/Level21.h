#pragma once
// Level 21: drum practice. The neighbour takes his drum out to the workshop at the back of his
// house with his snack basket, and the porch door shuts behind him. The player steps from one
// quiet board to the next (a chain of rings round the hall and the landing); from the fifth on
// the drumming has started and he notices the player only up close, so the player can slip into
// the workshop, where an apple or a cola from the basket wins two seconds after it is taken.
// Until then he stays at his drum kit (`EnemyPatrolPoints`) and hears only who comes within a few
// metres of it, short of every ring.
#include <cstdint>
#include <vector>

#include "game_flow/InstanceRef.h"
#include "platform/core/Component.h"
#include "platform/core/Sequence.h"

namespace nd {

class Level21 : public Component {
public:
    static inline Ref<Level21> instance = instanceRef<Level21>("Level21.instance");

    static constexpr int kCheckpointsForDialog3 = 5;
    static constexpr float kChaseAfterCheckpoints = 3.0f;
    // Metres, until the fifth checkpoint: from his kit, short of every ring and of the stair.
    static constexpr float kChaseAtTheDrums = 7.0f;

    Ref<GameObject> Player;
    Ref<GameObject> Playerthings;
    Ref<GameObject> Enemy;
    Ref<GameObject> Cutscene1;
    Ref<GameObject> MainDoor;
    Ref<GameObject> OpenUpperRoomRight;
    Ref<GameObject> ClosedUpperRoomRight;
    Ref<GameObject> UpperRoomDoorWithStairs;
    // Where the neighbour is when the opening lets him back into play: out by his workshop.
    Ref<GameObject> EnemyTransFormPosition;
    // His patrol goals once back in play: about his drum kit, one each patrol period.
    std::vector<Ref<GameObject>> EnemyPatrolPoints;
    // The drumming heard from the workshop, on from the fifth checkpoint.
    Ref<GameObject> Drumming;
    float Cutscene1Offtime = 8;
    std::int32_t num = 0;   // checkpoints passed
    std::int32_t num1 = 1;  // 1 until dialog 3 has shown

    void start() override;
    void update() override;

    Sequence Cutscene1Off();
};

}  // namespace nd
