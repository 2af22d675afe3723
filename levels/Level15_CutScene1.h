#pragma once
// Level 15: the hit that opens the main door. The player hits the neighbour with anything thrown
// or shot; he turns solid, faster and afraid, runs off to his flee point, and the main door
// opens for the way out. Misses cost nothing here.
#include "game_flow/InstanceRef.h"
#include "platform/core/Component.h"
#include "platform/core/Sequence.h"

namespace nd {

class Level15_CutScene1 : public Component {
public:
    static inline Ref<Level15_CutScene1> instance =
        instanceRef<Level15_CutScene1>("Level15_CutScene1.instance");

    Ref<GameObject> Player;
    Ref<GameObject> Playerthings;
    Ref<GameObject> Enemy;
    Ref<GameObject> MainDoor;
    Ref<GameObject> Cutscene1;
    Ref<GameObject> ClosedMainDoor;
    Ref<GameObject> OpenMainDoor;
    Ref<GameObject> GotoFealFearPointEnemy;
    Ref<GameObject> OpenDoorWithStairs;
    Ref<GameObject> ClosedDoorWithStairs;
    float Cutscene1Offtime = 7;

    void start() override;

    // A hit on the neighbour: the main door opens and his flee point lights up.
    void OpenDoorsMain();

    Sequence Cutscene1Off();
};

}  // namespace nd
