#pragma once
// Put on anything that takes the player's view away from play (a cutscene, the neighbour's
// attack view, the caught view): while its object is shown, the level's controls and read-outs
// (the play panel: pause, hint, mission, coins, skip, the thumb controls and the aim dot) are
// hidden, and they come back once no such object is shown, unless the level has meanwhile put
// the play panel away for good (a win, a loss, the pause panel). Nothing is wired per use: the
// play panel is the running GameManager's.
#include "platform/core/Component.h"

namespace nd {

class HidesLevelControls : public Component {
public:
    // Whether any object carrying one is shown now.
    static bool anyShown();

    void onEnable() override;
    void onDisable() override;
};

}  // namespace nd
