#pragma once
// Level 24: the letter locker again, now with his frying pan. The neighbour locks the player in
// his kitchen once more; the letters go in one at a time in the lock's close-up, the enter
// control opens it and he is back in play, and three seconds later the kitchen door opens and
// the house goes dark. The pan on the stove is the player's to take; the torch and its two
// batteries in the lower room light the way out to the back garden, where the exit area wins.
// (Playerthings stays off in this level: the player came with nothing this time.)
#include "game_flow/InstanceRef.h"
#include "levels/LetterLock.h"
#include "platform/core/Component.h"
#include "platform/core/Sequence.h"

namespace nd {

class Level24_CutScene1 : public Component, public LetterLock {
public:
    static inline Ref<Level24_CutScene1> instance =
        instanceRef<Level24_CutScene1>("Level24_CutScene1.instance");

    static constexpr float kDarkAfterOpenLock = 3.0f;

    Ref<GameObject> Player;
    Ref<GameObject> Playerthings;
    Ref<GameObject> Enemy;
    Ref<GameObject> Cutscene1;
    Ref<GameObject> LevelCompleteMagicEura;
    Ref<GameObject> FryPan;
    // Where the neighbour is when the locker lets him back into play.
    Ref<GameObject> EnemyTransFormPosition;
    float Cutscene1Offtime = 8;

    void start() override;
    void update() override;

    // The lock's enter control.
    void OpenLock();

    Sequence Cutscene1Off();
    Sequence offHandObjects();
};

}  // namespace nd
