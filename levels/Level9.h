#pragma once
// Level 9: the plates. Each plate that hits the neighbour stuns him and is counted; at the second
// hit he turns afraid and the main door opens (repeated every frame while the count is two; a
// third hit ends the repeating, what it did stays). A plate that misses stops him where he
// stands; a moment later the miss is reported and he hunts the player across the house.
#include <cstdint>

#include "game_flow/InstanceRef.h"
#include "platform/core/Component.h"

namespace nd {

class Level9 : public Component {
  public:
    static inline Ref<Level9> instance = instanceRef<Level9>("Level9.instance");

    static constexpr std::int32_t kHitsToOpen = 2;
    // How long a miss leaves him standing before it is reported and he hunts.
    static constexpr float kStandStill = 1.5f;
    static constexpr float kHuntRunSpeed = 3;
    // His pace while he comes for the player with the plates: the pace he walks on at after a
    // stun, so that the first plate has as fair a chance as the second.
    static constexpr float kPlateRunSpeed = 2;
    static constexpr float kHuntChaseDistance = 40;

    Ref<GameObject> Player;
    Ref<GameObject> Playerthings;
    Ref<GameObject> Enemy;
    Ref<GameObject> Cutscene1;
    float Cutscene1Offtime = 8;
    Ref<GameObject> ClosedMainDoor;
    Ref<GameObject> OpenMainDoor;
    Ref<GameObject> Plate;
    Ref<GameObject> GotoFealFearPointEnemy;
    std::int32_t TimeEnemyHit = 0;
    // Carries the miss report (OnDisableFunc): switched off to report a miss, then on again.
    Ref<GameObject> MissedPanReport;

    void start() override;
    void update() override;

    void OpenDoorsMain();
    // A missed plate has been reported: the neighbour hunts the player.
    void MissedPan();

    Sequence Cutscene1Off();
    // A miss has stopped the neighbour: he stands still a moment, the "missed" message goes,
    // and the miss is reported.
    Sequence ReportMissedPan();
};

}  // namespace nd
