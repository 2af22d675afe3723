#pragma once
// Level 8: the checkpoint chain upstairs. The player is back as dialog 1 shows; from the fifth
// checkpoint on dialog 2 has shown once and the neighbour notices the player only up close
// (2.5 m until his next chase ends, 2 m after it), whatever else sets his distances. An apple
// or the cola from the kitchen wins the level (the pick-up does that).
#include <cstdint>
#include <vector>

#include "game_flow/InstanceRef.h"
#include "platform/core/Component.h"

namespace nd {

class Level8 : public Component {
  public:
    static inline Ref<Level8> instance = instanceRef<Level8>("Level8.instance");

    static constexpr std::int32_t kCheckpointsBeforeDialog2 = 5;
    static constexpr float kChaseDistance = 2.5f;
    static constexpr float kCurrentChaseDistance = 2.0f;
    // Metres: busy at his fridge until the fifth ring he notices only who comes into his
    // kitchen, never the player a floor up in the bedroom over it (his usual 10 m reached
    // through the floor to the rings on the landing and round the bed).
    static constexpr float kChaseWhileBusy = 3.5f;

    Ref<GameObject> Player;
    Ref<GameObject> Playerthings;
    Ref<GameObject> Enemy;
    Ref<GameObject> Cutscene1;
    float Cutscene1Offtime = 8;
    Ref<GameObject> OpenUpperRoomRight;
    Ref<GameObject> ClosedUpperRoomRight;
    Ref<GameObject> UpperRoomDoorWithStairs;
    // Where he potters in his kitchen until the fifth ring, and where he shuffles off to doze
    // from then on, out of the way of the fridge (each list walked one goal a patrol period).
    std::vector<Ref<GameObject>> EnemyPatrolPoints;
    std::vector<Ref<GameObject>> EnemyDozePoints;
    std::int32_t num = 0;   // checkpoints passed
    std::int32_t num1 = 1;  // 1 until dialog 2 has shown

    void start() override;
    void update() override;

    Sequence Cutscene1Off();

  private:
    void dozeOff();
};

}  // namespace nd
