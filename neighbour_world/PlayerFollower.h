#pragma once
// A character that walks after the player, stands idle beside them, and, once CheckKid has
// registered it (twice at most), waves goodbye instead of following.
#include <cstdint>

#include "game_flow/InstanceRef.h"
#include "platform/core/Component.h"

namespace nd {

class PlayerFollower : public Component {
public:
    static inline Ref<PlayerFollower> instance =
        instanceRef<PlayerFollower>("PlayerFollower.instance");

    static constexpr float kGoodbyeDistance = 0.7f;
    static constexpr float kGoodbyeDelay = 2.0f;

    Ref<GameObject> ThePlayer;
    float AllowDistance = 2;
    Ref<GameObject> TheNpc;
    float FollowSpeed = 0.05f;  // per frame
    float currentfollow_Speed = 0;
    std::int32_t num = 0;
    std::int32_t numm = 0;

    void start() override;
    void update() override;
    void CheckKid();

private:
    void show(bool run, bool idle, bool bye);
    Sequence nextGoodbyeStage();
};

}  // namespace nd
