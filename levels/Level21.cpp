#include "levels/Level21.h"

#include "game_flow/LevelScript.h"
#include "platform/core/Reflection.h"

namespace nd {

ND_COMPONENT(Level21) {
    r.field("num", &Level21::num);
}

void Level21::start() {
    instance = this;
    LevelScript::enroll(*this);
}

}  // namespace nd
