#include "levels/Level17.h"

#include "game_flow/LevelScript.h"
#include "platform/core/Reflection.h"

namespace nd {

ND_COMPONENT(Level17) {
    r.field("FryPan", &Level17::FryPan)
        .field("num", &Level17::num)
        .field("CheckPoints", &Level17::CheckPoints)
        .op("CutScene2", &Level17::CutScene2);
}

void Level17::start() {
    instance = this;
    LevelScript::enroll(*this);
}

void Level17::CutScene2() {}

}  // namespace nd
