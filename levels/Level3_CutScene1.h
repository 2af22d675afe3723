#pragma once
// Level 3: the napkin and the water bottle. The neighbour keeps Grandma's napkin upstairs. A
// creaking board in the upstairs corridor brings him up (cutscene 2); he leaves his room by the
// corridor open and a water bottle within reach. A bottle that hits him sends him running out of
// the main door; the first miss brings a spare bottle, the second loses. The napkin wins the
// level whenever it is taken.
// What the shared components tell this level is answered in Level3_CutScene1.answers.cpp.
#include "game_flow/InstanceRef.h"
#include "platform/core/Component.h"

#include <vector>

namespace nd {

class Level3_CutScene1 : public Component {
public:
    static inline Ref<Level3_CutScene1> instance =
        instanceRef<Level3_CutScene1>("Level3_CutScene1.instance");

    static constexpr float kCreakBeforeCutscene = 2.5f;
    // Metres a second: back from the hall he creeps up the stairs to catch whoever creaked the
    // board, slowly enough for the bottle to be thrown while he is on the stairs. At his full
    // run it had to leave the hand within a second of his noticing the player.
    static constexpr float kCreepRunSpeed = 2.0f;

    Ref<GameObject> Player;
    Ref<GameObject> Playerthings;
    Ref<GameObject> Enemy;
    Ref<GameObject> EnemyTransFormPosition;
    // The goals the neighbour potters between in his kitchen until the board creaks, before his
    // patrol goes random.
    std::vector<Ref<GameObject>> EnemyPatrolPoints;
    // Where he waits in the hall below the stairs from the creak on, listening for who creaked the
    // board, before his patrol goes random: far enough from the landing that he hears the player
    // only at the top of the stairs.
    std::vector<Ref<GameObject>> EnemyHallPoints;
    Ref<GameObject> napkin;
    Ref<GameObject> WaterBottle;
    // The spare bottle of the second chance.
    Ref<GameObject> WaterBottle2;
    Ref<GameObject> ClosedMainDoor;
    Ref<GameObject> OpenMainDoor;
    Ref<GameObject> GotoFealFearPointEnemy;
    Ref<GameObject> UpperRoomDoor;
    Ref<GameObject> Cutscene1;
    float Cutscene1Offtime = 8;
    Ref<GameObject> Cutscene2;
    float Cutscene2Offtime = 6;
    Ref<GameObject> OpenUpperRoomMostRight;
    Ref<GameObject> ClosedUpperRoomMostRight;
    Ref<GameObject> OpenUpperRoomWithStairs;
    Ref<GameObject> ClosedUpperRoomWithStairs;
    Ref<GameObject> napkin_FootStep;
    Ref<GameObject> water_FootStep;
    Ref<GameObject> throwWater_FootStep;

    void start() override;

    void Dialog1Close();
    // The board creaks; the neighbour comes up 2.5 s later.
    void CutScene2();
    // The bottle hit him: the main door opens and he has somewhere to run to.
    void OpenDoorsMain();

    Sequence Cutscene1Off();
    Sequence CutScene2On();
    Sequence CutScene2off();
};

}  // namespace nd
