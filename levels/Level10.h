#pragma once
// Level 10: the children locked in the store room. The player is back as dialog 1 shows; the
// first opening of the store-room door shows the children (the door does that), and the way out
// starts the closing cutscenes: the main door opens, the children run out, the level is won.
// The house's neighbour is in play from the first frame; the level only keeps him busy in his
// kitchen at first (his first patrol goals) and hard of hearing while he is (the chase distance).
#include <vector>

#include "game_flow/InstanceRef.h"
#include "platform/core/Component.h"

namespace nd {

class Level10 : public Component {
  public:
    static inline Ref<Level10> instance = instanceRef<Level10>("Level10.instance");

    static constexpr float kCutScene2Delay = 2.5f;
    // Busy in his kitchen he hears only who comes this close: short of the hall, the store-room
    // door and the meeting point.
    static constexpr float kChaseWhileBusy = 7;

    Ref<GameObject> Player;
    Ref<GameObject> Playerthings;
    Ref<GameObject> Cutscene1;
    float Cutscene1Offtime = 8;
    Ref<GameObject> Cutscene2;
    float Cutscene2Offtime = 6;
    Ref<GameObject> Cutscene3;
    float Cutscene3Offtime = 5;
    Ref<GameObject> ClosedMainDoor;
    Ref<GameObject> OpenMainDoor;
    Ref<GameObject> Kids;
    // The house's neighbour and his first patrol goals (by his fridge and his oven); a content
    // without them leaves him as the house has him.
    Ref<GameObject> Enemy;
    std::vector<Ref<GameObject>> EnemyPatrolPoints;

    void start() override;

    void CutScene2();
    void OpenDoorsMain();

    Sequence Cutscene1Off();
    Sequence CutScene2On();
    Sequence CutScene2off();
    Sequence CutScene3off();
};

}  // namespace nd
