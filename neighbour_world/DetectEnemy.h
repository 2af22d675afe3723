#pragma once
// The reaction carried by thrown copies and shots (a bubble's is switched on when it is
// launched). Reaching the neighbour tells the level, whose answer picks the reaction from the
// ones here: a 2 s stun, fleeing, or the bubble's capture, rise and release; a level without an
// answer does nothing. Reaching anything else first is a miss, which loses the level unless the
// level answers it; a missed copy goes out and is removed.
#include <cstdint>
#include <functional>

#include "neighbour_world/Peer.h"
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

    Sequence stopMoveUpward();
    Sequence BackGiveComponentToEnemy();

    // The reactions a level's answer picks from.
    // The neighbour's brain: the one on `neighbour` (or above it), else the world's.
    Peer brain(const GameObject* neighbour) const;
    // The neighbour's capsule becomes solid (no longer a trigger volume).
    static void makeSolid(GameObject& neighbour);
    static void chaseFrom(const Peer& brain, float distance);
    // Run speed 2, both chase distances 20, fear.
    void flee(GameObject& neighbour) const;
    // Remembered in `Enemy`; GotHit, both speeds 0 and his legs stopped, "Hit". The level's
    // answer starts the recovery.
    void stun(GameObject& neighbour);
    // Runs `recover` once the 2 s stun is over (a sequence of this copy or shot).
    Sequence afterStun(std::function<void()> recover);
    // The captured pose ("Falling"), cleared by the release.
    static void curlUp(GameObject& neighbour);
    // Caught in the bubble: carried up, held, let go (the release tells the level).
    void capture(GameObject& neighbour);
    // This copy or shot goes out and is removed.
    void discard();

private:
    void reachNeighbour(GameObject& body);
    void miss();
    void release();
    bool rising_ = false;
};

}  // namespace nd
