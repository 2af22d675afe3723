#pragma once
// Level 17: the television and the frying pan. The neighbour settles in front of his television
// with the sound up high; the player cuts it at the switch by the living room door, which brings
// out his frying pan (the switch's answer), and throws the pan at him. The hit opens the chain of
// checkpoints (he chases from 20 m from then on); each one passed is counted, the fifth shows
// dialog 4 once, and the last lights the way out, whose trigger runs the closing cutscene and
// wins. What the shared components tell this level is answered in Level17.answers.cpp.
#include <cstdint>
#include <vector>

#include "game_flow/InstanceRef.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Sequence.h"

namespace nd {

class Level17 : public Component {
public:
    static inline Ref<Level17> instance =
        instanceRef<Level17>("Level17.instance");

    static constexpr std::int32_t kCheckpointsForDialog4 = 5;

    Ref<GameObject> Player;
    Ref<GameObject> Playerthings;
    Ref<GameObject> Enemy;
    // The goals he potters between in his kitchen until his pan is lifted, before his patrol goes
    // random.
    std::vector<Ref<GameObject>> EnemyPatrolPoints;
    Ref<AudioSource> TVSound;
    Ref<GameObject> Cutscene1;
    float Cutscene1Offtime = 7;
    Ref<GameObject> Cutscene2;
    float Cutscene2Offtime = 6;
    Ref<GameObject> FryPan;
    Ref<GameObject> CheckPoints;
    Ref<GameObject> MagicEuraLight;
    std::int32_t num = 0;   // checkpoints passed
    std::int32_t num1 = 1;  // 1 until dialog 4 has shown

    void start() override;
    void update() override;

    // His pan lifted off its table: he hears it and comes running up the hall.
    void PanInHand();
    // BONG: he stands dazed a moment before he gives chase.
    void PanHit();

    // The way out reached: the closing cutscene, then the win.
    void CutScene2();

    Sequence Cutscene1Off();
    Sequence Cutscene2Off();
    Sequence Dazed();
};

}  // namespace nd
