#pragma once
// Level 2: the water gun. After the opening and dialog 1 the player looks for the neighbour's
// water gun upstairs; cutscene 2 (started on the landing's east corridor) shows him leave it
// behind and take up his post in the hall. The water makes him flee through the main door, and
// the living room door, opened once he has left the hall, wins the level.
// What the shared components tell this level is answered in Level2_CutScene1.answers.cpp.
#include "game_flow/InstanceRef.h"
#include "platform/core/Component.h"

#include <vector>

namespace nd {

class Level2_CutScene1 : public Component {
public:
    static inline Ref<Level2_CutScene1> instance =
        instanceRef<Level2_CutScene1>("Level2_CutScene1.instance");

    Ref<GameObject> Player;
    Ref<GameObject> Playerthings;
    Ref<GameObject> Enemy;
    // The neighbour from cutscene 2 on: the one the water gun is for.
    Ref<GameObject> EnemyForGun;
    Ref<GameObject> EnemyTransFormPosition;
    // The goals the neighbour potters between in his kitchen while the player climbs to the
    // corridor, before his patrol goes random.
    std::vector<Ref<GameObject>> EnemyPatrolPoints;
    Ref<GameObject> Cutscene1;
    float Cutscene1Offtime = 8;
    Ref<GameObject> Cutscene2;
    float Cutscene2Offtime = 6;
    Ref<GameObject> ClosedMainDoor;
    Ref<GameObject> OpenMainDoor;
    Ref<GameObject> GotoFealFearPointEnemy;
    Ref<GameObject> waterGun_FootStep;
    Ref<GameObject> waterGun;
    Ref<GameObject> OpenUpperMostRightRoomDoor;
    Ref<GameObject> ClosedUpperMostRightRoomDoor;

    void start() override;

    void Dialog1Close();
    void CutScene2();
    // The water reached the neighbour: the main door opens and he has somewhere to run to.
    void OpenDoorsMain();

    Sequence Cutscene1Off();
    Sequence CutScene2On();
    Sequence CutScene2off();
};

}  // namespace nd
