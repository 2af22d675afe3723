#pragma once
// Level 5: the torch in the dark. The house is dark from the first frame (the sun black, the
// lamps out, only a dim sky light); the player finds the torch, then its two batteries, and
// with the torch lit follows the footprints to the way out.
// What the shared components tell this level is answered in Level5_CutScene1.answers.cpp.
#include <vector>

#include "game_flow/InstanceRef.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace nd {

class Level5_CutScene1 : public Component {
public:
    static inline Ref<Level5_CutScene1> instance =
        instanceRef<Level5_CutScene1>("Level5_CutScene1.instance");

    Ref<GameObject> Player;
    Ref<GameObject> Playerthings;
    Ref<GameObject> Enemy;
    // The goals the neighbour potters between in his kitchen in the dark, before his patrol goes
    // random.
    std::vector<Ref<GameObject>> EnemyPatrolPoints;
    Ref<GameObject> Cutscene1;
    float Cutscene1Offtime = 8;
    Ref<GameObject> LevelCompleteMagicEura;
    Ref<GameObject> DirectionalLight;
    Ref<GameObject> ClosedUpperRoomWithStairs;
    Ref<GameObject> torch_FootStep;
    Ref<GameObject> footStep;
    Ref<GameObject> Cell1;
    Ref<GameObject> Cell2;
    // The dark house: the sky light left, and the lamps that are out.
    Color DarkAmbient{106 / 255.0f, 106 / 255.0f, 106 / 255.0f, 0};
    std::vector<Ref<GameObject>> HouseLamps;

    void start() override;

    void Dialog1Close();

    Sequence Cutscene1Off();
};

}  // namespace nd
