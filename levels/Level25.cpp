#include "levels/Level25.h"

#include "game_flow/LevelScript.h"
#include "platform/core/Reflection.h"

namespace nd {

ND_COMPONENT(Level25) {
    r.op("CountTrigger", &Level25::CountTrigger);
}

void Level25::start() {
    instance = this;
    LevelScript::enroll(*this);
}

void Level25::CountTrigger() {}

}  // namespace nd
