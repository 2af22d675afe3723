#pragma once
// The medicine: after the opening the medicine stands on the table; taken, it lights the glowing
// area (the medicine pick-up does that). In level 7, which carries this script beside its own,
// the glowing area starts cutscene 2 (the medicine goes into the juice) and the way out starts
// cutscene 3, the end of the level. Elsewhere the way out wins at once.
//
// On level 7's root the script does not play its own opening (`PlaysOpening` false): level 7
// stages the start of that level, and the medicine there is in the house from the start.
//
// In its own level the neighbour, in play from the first frame, potters in his kitchen and hears
// only what is near him until the medicine is taken; the creak of the cup's pick-up sends him
// after the player.
#include <vector>

#include "game_flow/InstanceRef.h"
#include "platform/core/Component.h"

namespace nd {

class Level14_CutScene1 : public Component {
  public:
    static inline Ref<Level14_CutScene1> instance =
        instanceRef<Level14_CutScene1>("Level14_CutScene1.instance");

    static constexpr float kCutScene2Delay = 1.0f;
    static constexpr float kCutScene3Delay = 1.5f;
    // The neighbour's chase distances in this level's own opening, and once the cup is taken.
    static constexpr float kChaseWhilePottering = 7.0f;
    static constexpr float kChaseOnceTheCupIsTaken = 10.0f;

    Ref<GameObject> Player;
    Ref<GameObject> Playerthings;
    Ref<GameObject> PlayerTransform;  // where the player stands after cutscene 2
    Ref<GameObject> MedicineWithCup;
    Ref<GameObject> AppleWithJuice;
    Ref<GameObject> MagicEuraLight;
    Ref<GameObject> Cutscene1;
    float Cutscene1Offtime = 8;
    Ref<GameObject> Cutscene2;
    float Cutscene2Offtime = 6;
    Ref<GameObject> Cutscene3;
    float Cutscene3Offtime = 6;
    bool PlaysOpening = true;
    // The house's neighbour and where he potters (one point each patrol period) until the cup is
    // taken; only this level's own root sets them.
    Ref<GameObject> Enemy;
    std::vector<Ref<GameObject>> EnemyPatrolPoints;

    void start() override;

    // The medicine taken in this level: he heard it and comes for the player.
    void MedicineTaken();

    void CutScene2();
    void CutScene3();

    Sequence Cutscene1Off();
    Sequence CutScene2On();
    Sequence CutScene2off();
    Sequence CutScene3On();
    Sequence CutScene3off();
};

}  // namespace nd
