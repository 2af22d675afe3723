#pragma once
// Level 18: oil, hiding, then the rings out. The neighbour goes off to the swimming pool and the
// player is back alone (the neighbour stays out of play until cutscene 2 ends): his oil pump
// from the lower room (the pick-up's answer lights the pouring area and shows dialog 2), oil on
// the hall floor inside the front door (the slick's answer brings the hiding area and dialog 3),
// and the hiding place in the lower room, whose volume (`Level18_Cutscene2On`) runs cutscene 2
// at every entry: he comes home and slips. After it the neighbour is back in play, the chain of
// checkpoints shows with dialog 4, and the way out it lights wins (the finishing trigger).
// What the shared components tell this level is answered in Level18_CutScene1.answers.cpp.
#include "game_flow/InstanceRef.h"
#include "platform/core/Component.h"
#include "platform/core/Sequence.h"

namespace nd {

class Level18_CutScene1 : public Component {
public:
    static inline Ref<Level18_CutScene1> instance =
        instanceRef<Level18_CutScene1>("Level18_CutScene1.instance");

    Ref<GameObject> Player;
    Ref<GameObject> Playerthings;
    Ref<GameObject> Enemy;
    Ref<GameObject> Cutscene1;
    float Cutscene1Offtime = 7;
    Ref<GameObject> Cutscene2;
    float Cutscene2Offtime = 6;
    Ref<GameObject> MagicEuraForOil;
    Ref<GameObject> PlayerHideMagicEura;
    Ref<GameObject> CheckPoints;
    Ref<GameObject> ClosedUpperRoomRightDoor;
    Ref<GameObject> ClosedUpperLeftRoom;

    void start() override;

    // The player hid: he comes home.
    void CutScene2();

    Sequence Cutscene1Off();
    Sequence CutScene2off();
};

}  // namespace nd
