#include "levels/Level20_CutScene1.h"

#include "game_flow/LevelScript.h"
#include "platform/core/Reflection.h"

namespace nd {

ND_COMPONENT(Level20_CutScene1) {
    BubbleTrap::reflect(r);
    r.op("Cutscene1Off", &Level20_CutScene1::Cutscene1Off);
}

void Level20_CutScene1::start() {
    instance = this;
    LevelScript::enroll(*this);
    hideForOpening(*this, "start");
    startSequence(Cutscene1Off());
}

// The front door stands open from here on: he left it so, and it is the way out.
Sequence Level20_CutScene1::Cutscene1Off() {
    co_await wait(Cutscene1Offtime);
    endOpening(*this, "Cutscene1Off");
}

}  // namespace nd
