#pragma once
// Level 1: the opening cutscene, dialog 1, the footprint trail to the fire alarm, cutscene 2
// when the alarm is used (the neighbour now notices the player only within 2 m), then the way
// out and the white key at the locked door, which wins the level (the key door does that).
//
// The player starts in the front garden; the neighbour starts at the back of his house and
// walks his first patrol goals there, out of sight and out of reach of the way to the alarm.
// After the alarm the guidance glows at the next goal only, in the mission's order: the store
// room's door, then (the door opened) the white key with its trail, then (the key taken) the
// back door with its trail.
#include "game_flow/InstanceRef.h"
#include <vector>

#include "platform/core/Component.h"

namespace nd {

class Level1_Cutscene1 : public Component {
public:
    static inline Ref<Level1_Cutscene1> instance =
        instanceRef<Level1_Cutscene1>("Level1_Cutscene1.instance");

    static constexpr float kChaseAfterCutscene2 = 2.0f;

    Ref<GameObject> Player;
    Ref<GameObject> Playerthings;
    Ref<GameObject> Enemy;
    Ref<GameObject> ClosedMainDoor;
    Ref<GameObject> StoreRoomDoor;
    Ref<GameObject> Cutscene1;
    Ref<GameObject> Cutscene2;
    Ref<GameObject> EnemyTransFormPosition;
    Ref<GameObject> LevelCompleteMagicEuraParticle;
    Ref<GameObject> fireAlarm_FootStep;
    Ref<GameObject> escape_FootStep;
    Ref<GameObject> lockDoor;
    Ref<GameObject> panelParticle;
    Ref<GameObject> panel;
    Ref<GameObject> HintKey;
    Ref<GameObject> EnemyStart;
    std::vector<Ref<GameObject>> EnemyPatrolPoints;
    Ref<GameObject> StoreRoomGlow;
    Ref<GameObject> key_FootStep;
    Ref<GameObject> KeyGlow;
    Ref<GameObject> exit_FootStep;
    float Cutscene1Offtime = 8;
    float Cutscene2Offtime = 6;

    // Where the guidance stands after the alarm.
    enum class Goal { None, StoreRoom, Key, Exit };
    Goal goal() const { return goal_; }

    void awake() override;
    void start() override;
    void update() override;

    // Dialog 1 closed: the player and the neighbour come back and the trail to the alarm lights.
    void Dialog1Close();
    // Outlines the key the hint points at.
    void KeyHintReward();
    // The fire alarm was used.
    void CutScene2On();

    Sequence Cutscene1Off();
    Sequence Cutscene2Off();

private:
    void guideTo(Goal goal);
    Goal goal_ = Goal::None;
};

}  // namespace nd
