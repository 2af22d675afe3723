#pragma once
// The reaction carried by thrown copies and shots (a bubble's is switched on when it is
// launched). Reaching the neighbour applies the current level's reaction: a 2 s stun (level 3
// then sends it fleeing), fleeing at once while the main door opens, or the bubble's capture,
// rise and release. Reaching anything else first is a miss, which loses most levels; a missed
// copy goes out and is removed.
#include <cstdint>

#include "platform/core/Component.h"

namespace nd {

class DetectEnemy : public Component {
public:
    static constexpr float kStun = 2;
    static constexpr float kRiseSpeed = 0.5f;
    static constexpr float kRiseTime = 0.7f;
    static constexpr float kHoldTime = 2;

    bool MoveUpward = false;
    Ref<GameObject> Enemy;
    bool isTouchPlayer = false;
    std::int32_t num = 1;

    void update() override;
    void onTriggerEnter(const Contact& contact) override;

    Sequence AfterBottleHit();
    Sequence AfterPanHit();
    Sequence stopMoveUpward();
    Sequence BackGiveComponentToEnemy();

private:
    void reachNeighbour(GameObject& body);
    void miss();
    void capture(GameObject& neighbour);
    void release();
    bool rising_ = false;
};

}  // namespace nd
