#pragma once
// Level 23: the children locked in the neighbour's box room. The opening shows them caught by his
// front door; the fire alarm sends him out of the house for good and the children are let out
// (cutscene 2); the lower door off his kitchen opens the way to the spare key's glowing spot in
// the lower room, which starts the closing cutscenes: the front door open and the children
// running out (cutscene 3), then waving from the gate (cutscene 4), still showing as the level
// is won. Until the alarm the neighbour potters in his kitchen and hears only who comes close
// (`EnemyPatrolPoints`, his first goals there). What the shared components tell this level is
// answered in Level23.answers.cpp.
#include <vector>

#include "game_flow/InstanceRef.h"
#include "platform/core/Component.h"

namespace nd {

class Level23 : public Component {
  public:
    static inline Ref<Level23> instance = instanceRef<Level23>("Level23.instance");

    Ref<GameObject> Player;
    Ref<GameObject> Playerthings;
    Ref<GameObject> Enemy;
    Ref<GameObject> EnemyTransFormPosition;
    std::vector<Ref<GameObject>> EnemyPatrolPoints;
    Ref<GameObject> ClosedUpperMostRightRoomDoor;
    Ref<GameObject> Cutscene1;
    float Cutscene1Offtime = 7;
    Ref<GameObject> Cutscene2;
    float Cutscene2Offtime = 6;
    Ref<GameObject> Cutscene3;
    float Cutscene3Offtime = 4;
    Ref<GameObject> Cutscene4;
    float Cutscene4Offtime = 4;
    Ref<GameObject> ClosedMainDoor;
    Ref<GameObject> OpenMainDoor;
    Ref<GameObject> Kids;
    Ref<GameObject> MagicEura;
    Ref<GameObject> OffMeshLink;

    void start() override;

    void CutScene2();
    void CutScene3();
    void OpenDoorsMain();

    Sequence Cutscene1Off();
    Sequence CutScene2off();
    Sequence CutScene3On();
    Sequence LevelComp();
};

}  // namespace nd
