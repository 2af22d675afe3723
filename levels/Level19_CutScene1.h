#pragma once
// Level 19: the pepper. After the opening the player takes the neighbour's bag of ground pepper
// from the living room table and tips it into the heating vent (Level19_TriggerEnterPowder);
// two seconds later the pepper reaches him wherever he is: a cloud of it hangs round his head,
// he cannot see, and sneezing and furious he comes after the player from anywhere in the house,
// while a chain of checkpoints lights the way out by the bathroom window. Until then he stands at
// his stove: he potters between his fridge and his oven and, busy with his chilli, hears the
// player only close by, short of the hall and the living room.
#include <vector>

#include "game_flow/InstanceRef.h"
#include "platform/core/Component.h"
#include "platform/core/Sequence.h"

namespace nd {

class Level19_CutScene1 : public Component {
public:
    static inline Ref<Level19_CutScene1> instance =
        instanceRef<Level19_CutScene1>("Level19_CutScene1.instance");

    // How high above his feet the pepper cloud hangs: round his head.
    static constexpr float kCloudHeight = 1.7f;
    // Metres: busy at his stove he hears only who comes into his kitchen.
    static constexpr float kChaseWhileCooking = 7;

    Ref<GameObject> Player;
    Ref<GameObject> Playerthings;
    Ref<GameObject> Enemy;
    // The goals he potters between in his kitchen while he cooks, before the pepper.
    std::vector<Ref<GameObject>> EnemyPatrolPoints;
    Ref<GameObject> Cutscene1;
    Ref<GameObject> MagicEuraForPowder;
    Ref<GameObject> CheckPoints;
    Ref<GameObject> ParticlePowder;
    float Cutscene1Offtime = 7;

    void start() override;
    void update() override;

    Sequence Cutscene1Off();
};

}  // namespace nd
