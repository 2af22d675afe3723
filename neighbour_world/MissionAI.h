#pragma once
// A mission controller of six kinds: none, a 30 s countdown, a count of soldiers to defeat, a
// 120 s countdown, a timed bomb, and a count without hiding the joystick. Each ends the level
// won or lost through the level's GameManager.
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Reflection.h"

namespace nd {

class Collider;
class UiText;

enum class Mission : std::int32_t { Mission1, Mission2, Mission3, Mission4, Mission5, Mission6 };

class MissionAI : public Component {
public:
    static constexpr int kShortCountdown = 30;
    static constexpr int kLongCountdown = 120;
    static constexpr float kFirstTick = 2;
    static constexpr float kActionDelay = 0.5f;
    static constexpr float kFuse = 15;
    static constexpr float kAfterBlast = 4;
    static constexpr float kBlastRadius = 8;

    Mission mission = Mission::Mission1;
    std::int32_t enemiesToKill = 0;
    Ref<GameObject> btnWeapon;
    Ref<Collider> carSpecialCollider;
    Ref<UiText> txtTimer;
    std::int32_t timer = 0;
    Ref<GameObject> moveJoystick;
    Ref<GameObject> timeBomb;
    Ref<GameObject> explosion;
    Ref<GameObject> explosionObjects;
    Ref<GameObject> pnBlood;
    bool once = false;

    void start() override;
    void MissionDone();
    void timeClock();
    void carAction();

private:
    void startCountdown(int seconds);
    Sequence placingBomb();
    Ref<GameObject> placedBomb_;
};

}  // namespace nd

ND_ENUM(nd::Mission, {"Mission1", 0}, {"Mission2", 1}, {"Mission3", 2}, {"Mission4", 3},
        {"Mission5", 4}, {"Mission6", 5});
