#include "levels/Level13_CutScene1.h"

#include "game_flow/LevelScript.h"
#include "platform/core/Reflection.h"

namespace nd {

ND_COMPONENT(Level13_CutScene1) {
    BubbleTrap::reflect(r);
    r.op("Cutscene1Off", &Level13_CutScene1::Cutscene1Off);
}

void Level13_CutScene1::start() {
    instance = this;
    LevelScript::enroll(*this);
    hideForOpening(*this, "start");
    startSequence(Cutscene1Off());
}

// The main entrance stands open from here on: the way out once the neighbour is trapped.
Sequence Level13_CutScene1::Cutscene1Off() {
    co_await wait(Cutscene1Offtime);
    endOpening(*this, "Cutscene1Off");
}

}  // namespace nd
