#pragma once
// Level 4: the map. The neighbour has drawn a map of his house with a hiding place marked on
// it. The player takes the map from the living room, reaches the glowing hiding place in the
// bathroom (the `PlayNextScene` volume there starts cutscene 2: the neighbour goes up to his
// study and switches on his garden cameras), then follows the footprints out of the back
// doorway to the exit area in the back garden, keeping out of the cameras' beams.
// What the shared components tell this level is answered in Level4_CutScene1.answers.cpp.
#include "game_flow/InstanceRef.h"
#include "platform/core/Component.h"

#include <vector>

namespace nd {

class Level4_CutScene1 : public Component {
public:
    static inline Ref<Level4_CutScene1> instance =
        instanceRef<Level4_CutScene1>("Level4_CutScene1.instance");

    Ref<GameObject> Player;
    Ref<GameObject> Playerthings;
    Ref<GameObject> Enemy;
    Ref<GameObject> Map;
    Ref<GameObject> EnemyTransFormPosition;
    // The goals the neighbour potters between in his kitchen until cutscene 2, before his patrol
    // goes random.
    std::vector<Ref<GameObject>> EnemyPatrolPoints;
    Ref<GameObject> Cutscene1;
    float Cutscene1Offtime = 8;
    Ref<GameObject> Cutscene2;
    float Cutscene2Offtime = 6;
    Ref<GameObject> CameraLights;
    Ref<GameObject> LightMagicEura;
    Ref<GameObject> LevelCompleteMagicEura;
    Ref<GameObject> map_FootStep;
    // The trail the save-point hint shows.
    Ref<GameObject> footStep;
    Ref<GameObject> outSide_FootStep;

    void start() override;

    void Dialog1Close();
    // The player reached the place the map marks.
    void CutScene2();

    Sequence Cutscene1Off();
    Sequence CutScene2On();
    Sequence CutScene2off();
};

}  // namespace nd
