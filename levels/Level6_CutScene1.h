#pragma once
// Level 6: oil, hiding, and the apple. While the neighbour is out the player takes his oil
// pump, oils the hall floor inside the front door and hides in the store room (the hiding
// volume starts cutscene 2: he comes home and slips). Then time stands still on dialog 4 until
// the player has read it, and taking his apple wins the level.
// What the shared components tell this level is answered in Level6_CutScene1.answers.cpp.
#include "game_flow/InstanceRef.h"
#include "platform/core/Component.h"

#include <vector>

namespace nd {

class Level6_CutScene1 : public Component {
public:
    static inline Ref<Level6_CutScene1> instance =
        instanceRef<Level6_CutScene1>("Level6_CutScene1.instance");

    Ref<GameObject> Player;
    Ref<GameObject> Playerthings;
    Ref<GameObject> Enemy;
    // The goals the neighbour limps between in his kitchen after his fall, before his patrol goes
    // random.
    std::vector<Ref<GameObject>> EnemyPatrolPoints;
    Ref<GameObject> Cutscene1;
    Ref<GameObject> OilSteps;
    Ref<GameObject> Apple;
    float Cutscene1Offtime = 8;
    Ref<GameObject> Cutscene2;
    float Cutscene2Offtime = 6;
    Ref<GameObject> MagicEuraForOil;
    Ref<GameObject> PlayerHideMagicEura;
    Ref<GameObject> ClosedMainDoor;

    void start() override;

    void Dialog1Close();
    // The player hid: he comes home.
    void CutScene2();

    Sequence Cutscene1Off();
    Sequence CutScene2off();
};

}  // namespace nd
