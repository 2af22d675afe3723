#pragma once
// Level 7: the opening cutscene and dialog 1 (the player and the neighbour come back when it is
// closed), cutscene 2 when the player reaches the top of the stairs, then the bottles: a bottle
// that hits the neighbour sends him running out of the opened main door while the house shakes
// for ten seconds. The medicine and the way out are level 14's script on this root.
#include "game_flow/InstanceRef.h"
#include "platform/core/Component.h"

namespace nd {

class Level7_CutScene1 : public Component {
  public:
    static inline Ref<Level7_CutScene1> instance =
        instanceRef<Level7_CutScene1>("Level7_CutScene1.instance");

    // The quake: a sustained shake of this strength and pace, fading in this fast.
    static constexpr float kQuakeDelay = 1.0f;
    static constexpr float kQuakeMagnitude = 4.0f;
    static constexpr float kQuakeRoughness = 4.0f;
    static constexpr float kQuakeFadeIn = 0.1f;
    static constexpr float kQuakeLength = 10.0f;
    // His cold slows him: how fast he comes up the stairs for the player after cutscene 2.
    static constexpr float kColdRunSpeed = 1.5f;

    Ref<GameObject> Player;
    Ref<GameObject> Playerthings;
    Ref<GameObject> MainCamera;  // carries the camera shake
    Ref<GameObject> Enemy;
    Ref<GameObject> EnemyTransFormPosition;
    Ref<GameObject> Cutscene1;
    float Cutscene1Offtime = 8;
    Ref<GameObject> Cutscene2;
    Ref<GameObject> ClosedMainDoor;
    Ref<GameObject> OpenMainDoor;
    float Cutscene2Offtime = 6;
    Ref<GameObject> LevelCompleteMagicEura;
    Ref<GameObject> GotoFealFearPointEnemy;
    Ref<GameObject> Bottle;
    Ref<GameObject> OpenUpperMostRightRoomDoor;
    Ref<GameObject> ClosedUpperMostRightRoomDoor;
    // Where the player stands when cutscene 2 hands back: at the top of the stairs, looking down
    // them, the bottles beside him (not wherever the ring happened to find him).
    Ref<GameObject> PlayerTransform;

    void start() override;

    void Dialog1Close();
    void CutScene2();
    // A bottle hit the neighbour: the main door opens and the house shakes.
    void OpenDoorsMain();

    Sequence Cutscene1Off();
    Sequence CutScene2On();
    Sequence CutScene2off();
    Sequence EarthQuakeEffect();
    Sequence EarthQuakeEffectOff();
};

}  // namespace nd
