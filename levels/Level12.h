#pragma once
// Level 12: locked in the kitchen with the neighbour's letter locker. The player types its
// letters one at a time in the lock's close-up; the enter control opens it, the neighbour comes
// back, and five seconds later the kitchen door opens and the house goes dark. The torch (the
// exit glows from then on) and its two batteries light the way out, where the exit area wins.
// While the player looks for them in the dark the neighbour potters upstairs and hears only what
// is near him; the torch clicking on sends him after the player.
#include "game_flow/InstanceRef.h"
#include "levels/LetterLock.h"
#include "platform/core/Component.h"
#include "platform/core/Sequence.h"

#include <vector>

namespace nd {

class Level12 : public Component, public LetterLock {
public:
    static inline Ref<Level12> instance = instanceRef<Level12>("Level12.instance");

    static constexpr float kDarkAfterOpenLock = 5.0f;
    // His chase distances while he potters upstairs, and once the torch lights.
    static constexpr float kChaseWhilePottering = 5.0f;
    static constexpr float kChaseOnceTheTorchLights = 10.0f;

    Ref<GameObject> Player;
    Ref<GameObject> Playerthings;
    Ref<GameObject> Enemy;
    Ref<GameObject> Cutscene1;
    Ref<GameObject> LevelCompleteMagicEura;
    Ref<GameObject> Fruits;
    // Where the neighbour is when the locker lets him back into play.
    Ref<GameObject> EnemyTransFormPosition;
    // Where he potters (one point each patrol period) until the torch lights.
    std::vector<Ref<GameObject>> EnemyPatrolPoints;
    float Cutscene1Offtime = 7;

    void start() override;
    void update() override;

    // The lock's enter control.
    void OpenLock();
    // The torch charged with both batteries: he hears its click and comes for the player.
    void TorchLit();

    Sequence Cutscene1Off();
    Sequence offHandObjects();
};

}  // namespace nd
