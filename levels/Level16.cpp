#include "levels/Level16.h"

#include "game_flow/LevelScript.h"
#include "platform/core/Reflection.h"

namespace nd {

ND_COMPONENT(Level16) {
    r.field("num", &Level16::num);
}

void Level16::start() {
    instance = this;
    LevelScript::enroll(*this);
}

}  // namespace nd
